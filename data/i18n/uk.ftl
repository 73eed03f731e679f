## Desktops and installer

desktop-name = Атрактор Лоренца
desktop-generic-name = Переглядач хаосу
desktop-comment = Малює орбіту рівнянь Лоренца й обертає її клавішами зі стрілками
desktop-keywords = хаос;атрактор;метелик;диференціальні рівняння;
metainfo-about = Для заданого значення параметра r lorenz інтегрує рівняння Лоренца й малює 30000 точок орбіти кольоровою лінією, з осями, у паралельній проєкції, яку клавіші зі стрілками обертають на один градус за раз. R малює нову орбіту з трохи зсунутого початку.
metainfo-plotter = Кожен піксель ставить власний кресляр ліній програми, тож та сама орбіта дає той самий малюнок на будь-якому комп’ютері. Від r = 19.99, де орбіта осідає в нерухомій точці, через власне 28 Лоренца і його метелика, до періодичних циклів поблизу 150, вона показує, як система змінюється з r:
metainfo-terminal = Вона запускається в терміналі, який питає r.
metainfo-caption-window = Метелик при r = 28 у початковому вигляді
metainfo-caption-r28-edge = Обидва крила поруч, повернуті клавішами зі стрілками
metainfo-caption-r99-96 = Періодичне вікно: один замкнений цикл при r = 99.96
metainfo-preset-19-99 = осідає в нерухомій точці в центрі одного крила
metainfo-preset-24-74 = настає хаос: орбіта більше не осідає і заповнює обидва крила
metainfo-preset-28 = власне значення Лоренца: метелик, хаотичний, ніколи не повторюється
metainfo-preset-99-96 = періодичне вікно: один замкнений цикл, раз навколо одного крила і двічі навколо другого
metainfo-preset-150 = симетричний цикл із двома петлями з кожного боку

installer-welcome = Ця програма встановлює { $name } { $version }, інтерактивний переглядач атрактора Лоренца, лише для вас або для всіх користувачів цього комп’ютера.
installer-welcome-next = Натисніть «Далі», щоб продовжити.
installer-mode-top = Виберіть, чи встановити { $name } лише для себе, чи для всіх користувачів цього комп’ютера.
installer-all-users = Встановити для &всіх користувачів цього комп’ютера
installer-current-user = Встановити лише для &мене
installer-run = Запустити { $name }
installer-desktop-shortcut = Створити ярлик на &робочому столі
installer-usage = Використання
installer-usage-folder = тека
installer-switch-silent = тихо: стан 0, якщо встановлено, 2, якщо нічого не змінено
installer-switch-current-user = лише для вас, у вашій власній теці програм
installer-switch-all-users = для всіх, у Program Files (як адміністратор)
installer-switch-replace-other = тихо: спершу вилучити { $name }, встановлений для іншого вибору
installer-switch-allow-older = тихо: встановити поверх новішої версії
installer-switch-folder = тека: останньою в рядку, без лапок
installer-switch-help = цей текст
installer-un-switch-silent = тихо: стан 0, якщо вилучено, 2, якщо нічого не змінено
installer-un-switch-mode = встановлення лише для вас; /AllUsers: для всіх
installer-un-deployment = Засоби розгортання запускають QuietUninstallString запису в «Програми та засоби», який чекає на вилучення і повертає його стан.
installer-busy = Працює інший інсталятор або деінсталятор { $name }: нічого не змінено. Спробуйте ще раз, коли він завершиться.
installer-not-switch = { $switch } не є перемикачем цієї програми: нічого не змінено.
installer-both-modes = /CurrentUser і /AllUsers просять обидва: вкажіть один із них. Нічого не змінено.
installer-folder-last = /D= має бути останнім: те, що йде після нього, читається як тека, { $given }. Нічого не змінено.
installer-in-use = { $file } використовується: відкрито { $name } або його вікно консолі.
installer-in-use-retry = Закрийте його, потім натисніть «Повторити»; «Скасувати» нічого не змінює.
installer-in-use-refused = { $file } використовується: нічого не змінено
installer-no-marker = У { $folder } немає { $marker }, що називав би її, тож ніщо там не відоме як належне { $name }: нічого не вилучено.
installer-folder-gone = { $folder } більше немає: її ярлики та запис вилучаються.
installer-not-removed = Не вдалося вилучити { $file }
installer-for-you = лише вас
installer-for-everyone = усіх користувачів
installer-removing = Вилучення { $name } для { $whom } з { $folder }
installer-remove-failed = Не вдалося вилучити { $name } для { $whom } з { $folder }: { $why }
installer-other-mode-silent = { $name } встановлено для { $whom } в { $other }: /ReplaceOther спершу вилучає його. Нічого не змінено.
installer-newer-silent = Встановлено { $name } { $installed }, новіший за { $version }: /AllowOlder встановлює цю версію поверх. Нічого не змінено.
installer-other-mode = { $name } уже встановлено для { $whom }, в { $other }. Досить одного встановлення: спершу вилучити те?
installer-other-mode-no = «Ні» нічого не змінює: натисніть «Назад», щоб натомість встановити для { $whom }.
installer-newer = Встановлено { $name } { $installed }, новіший за цю версію { $version }. Встановити { $version } поверх?
installer-same-names = У { $folder } є { $files }, але немає встановлення { $name } (немає { $marker }, що називав би її): { $name } не перезаписує жодного вашого файлу, тож нічого не змінено. Виберіть іншу теку або перемістіть ці файли.
installer-occupied = У { $folder } уже є інші файли. Виберіть порожню або нову теку для { $name }.
installer-not-whole = { $folder } не є повним шляхом: виберіть теку з її диском, наприклад C:\Tools\{ $name }.
installer-no-drive = { $folder } не можна використати: немає диска { $drive }.
installer-too-long = Довжина { $folder } — { $length } символів: { $name } і його деінсталятор запускаються лише з теки довжиною щонайбільше { $max }. Виберіть коротшу.
installer-percent = У { $folder } більше одного %, який командний рядок Windows читає як змінну. Виберіть теку щонайбільше з одним.
installer-is-file = { $folder } не можна створити: { $part } є файлом.
installer-not-writable = { $folder } не можна використати: у { $part } не можна писати.
installer-foreign-link = { $shortcut } — ваш ярлик, а не ярлик { $name }, і { $name } не перезаписує жодного вашого файлу: нічого не змінено. Перейменуйте або вилучіть його, а тоді встановіть знову.
installer-own-folder = У { $chosen } уже є інші файли, яких { $name } не торкається: він іде у власну теку, { $folder }.
installer-own-folder-next = Натисніть «Встановити», щоб продовжити, або виберіть іншу теку.
installer-move = { $name } встановлено в { $old }. Перемістити його до { $folder }?
installer-move-no = «Ні» нічого не змінює: виберіть { $old }, щоб залишити його там.
installer-desktop-kept = { $shortcut } — ваш ярлик, який { $name } залишає як є: ярлик на робочому столі не створено.
installer-moving = Переміщення { $name } з { $folder } до { $to }
installer-un-not-installed = { $folder } не є текою, де встановлено { $name }: нічого не вилучено.
installer-un-in-place = Деінсталятор не може вилучити власний файл з { $folder }, поки запущений звідти (_?=): натомість запустіть QuietUninstallString запису { $name } у «Програми та засоби». Нічого не вилучено.
installer-un-no-marker = { $folder } не є текою, де встановлено { $name } (у ній немає { $marker }, що називав би її): нічого не вилучено.
