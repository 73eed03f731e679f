## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: атрактор Лоренца
language = Мова
view-link = Відкрити цей вигляд у новій вкладці
screen =
    .aria-label = Орбіта атрактора Лоренца; її можна повертати клавішами зі стрілками або перетягуванням
leave =
    .aria-label = Вийти з повноекранного режиму
fold =
    .aria-label = Сховати підпис

## The buttons beside the picture

button-left = Ліворуч
    .aria-label = Повернути ліворуч
button-right = Праворуч
    .aria-label = Повернути праворуч
button-up = Вгору
    .aria-label = Нахилити вгору
button-down = Вниз
    .aria-label = Нахилити вниз
button-new = R
    .aria-label = Нова орбіта (R)
button-start-view = Початковий вигляд
    .aria-label = Повернутися до початкового вигляду
button-end = Завершити
    .aria-label = Завершити
button-full = Повний екран
    .aria-label = Повний екран
button-save = Зберегти зображення
    .aria-label = Зберегти зображення

## A button that cannot turn further

limit-up = Вгору: досягнуто межі, вигляд збоку (кут підйому 0)
limit-down = Вниз: досягнуто межі, вигляд згори вздовж осі z (кут підйому { $el })
limit-left = Ліворуч: досягнуто межі (азимут { $az })
limit-right = Праворуч: досягнуто межі (азимут { $az })

## r, the presets, and their refusals

lesson =
    .aria-label = r і посилання на зображення
draw = Намалювати
r-slide =
    .aria-label = r, від { $rlo } до { $rhi }
refused-r = r = { $r } відхилено: допустимі значення r — від { $rlo } до { $rhi }.
refused-r-empty = Порожнє r відхилено: допустимі значення r — від { $rlo } до { $rhi }.
refused-r-second = r = { $r } відхилено для другого зображення: допустимі значення r — від { $rlo } до { $rhi }.
refused-r-second-none = Для другого зображення не задано r: допустимі значення r — від { $rlo } до { $rhi }.
refused-r-sweep = r = { $r } відхилено для розгортки: допустимі значення r — від { $rlo } до { $rhi }.
refused-r-sweep-empty = Порожнє r відхилено для розгортки: допустимі значення r — від { $rlo } до { $rhi }.
read-as = «{ $word }» прочитано як { $r }
preset-19-99 = орбіта прямує до нерухомої точки в центрі одного з крил
preset-24-74 = виникає хаос: орбіта більше не встановлюється і заповнює обидва крила
preset-28 = значення, яке взяв сам Лоренц: метелик, хаотичний, ніколи не повторюється
preset-99-96 = вікно періодичності: один замкнений цикл, один раз навколо одного крила і двічі навколо іншого
preset-150 = симетричний цикл із двома петлями з кожного боку

## The address

refused-az = az={ $text } відхилено: азимут — це ціла кількість градусів від { $min } до { $max }.
refused-el = el={ $text } відхилено: кут підйому — це ціла кількість градусів від { $min } до { $max }.
refused-t = t={ $text } відхилено: початкова точка — це ціла кількість секунд від 0 до { $max }.
refused-n = n={ $text } відхилено: кількість нових орбіт — це ціле число від 0 до { $max }.
many-orbits = Малювання орбіти після { $n } нових орбіт від початкової точки: це займе деякий час.

## Sweep

sweep-from = Розгортка r від
sweep-to = до
sweep = Розгортка
sweep-stop = Стоп

## Play

play = Відтворити
pause = Пауза
play-at =
    .aria-label = Час уздовж орбіти
play-time = t = { $t }
play-speed = Швидкість
speed-1 = 1 одиниця часу за секунду
speed-5 = 5 одиниць часу за секунду
speed-whole = уся орбіта за 3 с
played-whole = Орбіту намальовано повністю: { $span } { $span ->
        [one] одиниця
        [few] одиниці
       *[many] одиниць
    } часу.
played-negative = Орбіту намальовано до t = { $t }; її найновіша точка лежить на крилі, де x від’ємне.
played-positive = Орбіту намальовано до t = { $t }; її найновіша точка лежить на крилі, де x додатне.

## Record: Play or a Sweep as a video or a GIF

record = Записати
record-cancel = Скасувати
record-of =
    .aria-label = Що записати
record-play = те, що показує «Відтворити»
record-sweep = прохід
record-as =
    .aria-label = Файл, який буде створено
record-video = як відео
record-gif = як GIF
record-done =
    .aria-label = Скільки запису зроблено
record-made = Записано кадрів: { $frames }.
record-cancelled = Запис скасовано: файл не створено.
record-no-video = Цей браузер не може створити тут відео, тому вибрано GIF: натисніть «Записати» ще раз.

## Two starts, and the plots

parting =
    .aria-label = Як розходяться орбіти з двох початкових точок
parting-never = Дві початкові точки: при t = 0 відстань між орбітами — { $first }; протягом { $span } { $span ->
        [one] збереженої одиниці
       *[other] збережених одиниць
    } часу вона ніколи не перевищує { $apart }.
parting-at = Дві початкові точки: при t = 0 відстань між орбітами — { $first }; уперше вона перевищує { $apart } при t = { $t }.
distance-plot = Відстань між двома орбітами залежно від часу, у логарифмічній шкалі від { $lo } до { $hi }, з лінією на рівні { $apart }
plots =
    .aria-label = Орбіта в часі та відображення її максимумів
series-of = Залежно від часу
series-plot = { $name } залежно від часу, протягом { $span } { $span ->
        [one] одиниці
       *[other] одиниць
    } часу: від { $lo } до { $hi }
series-plot-two = { $name } залежно від часу, протягом { $span } { $span ->
        [one] одиниці
       *[other] одиниць
    } часу: від { $lo } до { $hi }; разом із ним пунктиром — для наступної початкової точки
map-plot = Відображення максимумів z: кількість точок — { $points }, кожен максимум відносно попереднього, від { $lo } до { $hi }
map-plot-none = Відображення максимумів z: в орбіти замало максимумів навіть для однієї точки

## Compare

r2-now = Порівняти з r
compare = Порівняти
two-starts = Дві початкові точки
compare-off = Одне зображення
picture-r = r = { $r }
picture-r-link = r = { $r }, початкова точка з посилання
twin-r-next = r = { $r }, наступна початкова точка
twin-title = Орбіта при r = { $r }, що повертається разом із сусідньою

## What the picture shows, in words

caption = r = { $r }, азимут { $az }°, кут підйому { $el }°
caption-compare = r = { $r } і r = { $r2 }, азимут { $az }°, кут підйому { $el }°
caption-starts = r = { $r } з двох початкових точок, n і n + 1, азимут { $az }°, кут підйому { $el }°
described = r = { $r }, вигляд з азимутом { $az }° і кутом підйому { $el }°. { $words }
turned = Повернуто: азимут { $az }°, кут підйому { $el }°.
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = Орбіта прямує до нерухомої точки поблизу { $near } і залишається в ній.
orbit-settles-after = Орбіта { $switches } { $switches ->
        [one] раз
        [few] рази
       *[many] разів
    } переходить з крила на крило, а потім прямує до нерухомої точки поблизу { $near } і залишається в ній.
orbit-spirals = Орбіта по спіралі наближається до нерухомої точки поблизу { $near }.
orbit-spirals-after = Орбіта { $switches } { $switches ->
        [one] раз
        [few] рази
       *[many] разів
    } переходить з крила на крило, а потім по спіралі наближається до нерухомої точки поблизу { $near }.
orbit-cycle-each = Орбіта замикається в періодичний цикл, який обходить кожне крило { $times ->
        [1] один раз
        [2] двічі
        [3] тричі
        [4] чотири рази
        [one] { $times } раз
        [few] { $times } рази
       *[many] { $times } разів
    } і проходиться знову й знову.
orbit-cycle-one = Орбіта замикається в періодичний цикл, який обходить одне крило { $times ->
        [1] один раз
        [2] двічі
        [3] тричі
        [4] чотири рази
        [one] { $times } раз
        [few] { $times } рази
       *[many] { $times } разів
    } і проходиться знову й знову.
orbit-cycle-both = Орбіта замикається в періодичний цикл, який обходить одне крило { $fewer ->
        [1] один раз
        [2] двічі
        [3] тричі
        [4] чотири рази
        [one] { $fewer } раз
        [few] { $fewer } рази
       *[many] { $fewer } разів
    }, а інше — { $more ->
        [1] один раз
        [2] двічі
        [3] тричі
        [4] чотири рази
        [one] { $more } раз
        [few] { $more } рази
       *[many] { $more } разів
    }, і проходиться знову й знову.
orbit-chaos = Протягом усіх { $n } збережених кроків орбіта не повторюється: вона хаотична і { $switches } { $switches ->
        [one] раз
        [few] рази
       *[many] разів
    } переходить з крила на крило, приблизно кожні { $every } одиниці часу.
orbit-chaos-never = Протягом усіх { $n } збережених кроків орбіта не повторюється: вона хаотична і 0 разів переходить з крила на крило.

## Share, embed, save

share = Поділитися
share-copied = Посилання скопійовано: { $url }
share-copy = Скопіюйте це посилання: { $url }
embed = Вбудувати
embed-code = Щоб показати цей вигляд на сторінці курсу, вставте в неї цей код:
embed-copy = Копіювати
embed-copied = Код для вбудовування скопійовано.
embed-selected = Код для вбудовування виділено: скопіюйте його засобами браузера.
embed-title = lorenz: атрактор Лоренца
save-data = Зберегти дані
    .aria-label = Зберегти дані: точки орбіти та максимуми z у форматі CSV
saved-title = lorenz: { $caption }
no-download = Якщо нічого не збереглося, ця рамка не дозволяє завантажувати файли: відкрийте цей вигляд у новій вкладці за посиланням нижче.
no-full-screen = Ця рамка не дозволяє повноекранний режим: відкрийте цей вигляд у новій вкладці за посиланням нижче.

## The app, and the program's end

update-ready = Нова версія готова.
update-now = Перезавантажити
ended = lorenz завершив роботу.
ended-status = lorenz завершив роботу (статус { $status })
not-started = lorenz не запустився.
cannot-start-policy = lorenz не може запуститися тут: сайт, з якого відкрито цю сторінку, не дозволяє WebAssembly, що обчислює зображення (його Content-Security-Policy має містити 'wasm-unsafe-eval' у script-src).
could-not-start = Не вдалося запустити lorenz: { $what }
again = Почати знову
another = Інше r

## The help under the picture. <code> marks what is typed as it stands.

help-what = Що це таке
help-intro = Орбіта рівнянь Лоренца dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: 30 000 точок після перехідного процесу, намальованих однією кольоровою лінією разом з осями. r приймається від { $rlo } до { $rhi }, а найцікавіший діапазон — від 24,74 до 145: нижче від нього орбіта прямує до нерухомої точки, вище — до замкненого циклу. Задайте r у полі (десяткова кома читається як крапка: 99,96 — це 99.96) або в адресі разом із виглядом: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (азимут від −{ $phmax } до { $phmax } і кут підйому від 0 до { $thmax }, у цілих градусах); адреса стежить за виглядом і зберігає початкову точку (<code>t</code> — секунду годинника, і <code>n</code> — кількість нових орбіт відтоді), тож посилання малює ту саму орбіту для всіх. Під час роботи програми r можна змінити поруч із зображенням або порівняти з іншим r на двох зображеннях поруч.
help-touch = Дотик
help-touch-drag = Проведіть пальцем по зображенню, щоб повернути його: рух убік діє як Ліворуч і Праворуч, рух угору й униз — як Вгору і Вниз, один градус на кожні 4 px шляху пальця
help-touch-buttons = Кнопки: Ліворуч і Праворуч повертають зображення, Вгору і Вниз нахиляють його, R малює нову орбіту, Завершити завершує програму (після цього Почати знову повертає зображення, а Інше r запитує нове r)
help-touch-full = Повний екран показує лише зображення; × у куті виходить із цього режиму. Зберегти зображення зберігає його у форматі PNG
help-keys = Клавіші (спочатку клацніть на зображенні)
help-keys-turn = Ліворуч, Праворуч: поворот вигляду на один градус навколо осі z (азимут від −{ $phmax } до { $phmax })
help-keys-tilt = Вгору, Вниз: нахил на один градус — до вигляду збоку або до вигляду згори вздовж осі z
help-keys-new = R або r: нова орбіта з трохи зміщеної початкової точки
help-keys-end = Esc, Q або q: завершити програму (у повноекранному режимі Esc виходить із нього)
help-keys-drag = Або перетягуйте зображення мишею: один градус на кожні 4 px, у напрямку стрілок
help-keys-buttons = Кнопки роблять те саме; Завершити завершує програму, Повний екран показує лише зображення, а Зберегти зображення зберігає його у форматі PNG.
help-offline = Після першого відкриття сторінка працює офлайн, а браузер може встановити її як застосунок (Додати на головний екран або Встановити).
app-description = Орбіта рівнянь Лоренца, метелик хаосу, для заданого r, що обертається клавішами, кнопками або пальцем; працює офлайн.
page-description = lorenz малює орбіту рівнянь Лоренца — метелика хаосу — для заданого вами r і повертає її за допомогою клавіш або пальця. Після першого відкриття працює офлайн.

## Listen: the orbit as sound

listen = Слухати
listen-pause = Пауза
listen-at =
    .aria-label = Точка орбіти, яку чути; клавіші зі стрілками переміщують її вздовж орбіти
listen-speed = Швидкість прослуховування
listen-speed-slow = 100 кроків за секунду
listen-speed-normal = 1000 кроків за секунду
listen-speed-fast = 5000 кроків за секунду
listen-volume = Гучність
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = Цей браузер не може відтворювати звук.
help-listen = Слухати відтворює орбіту як звук: висота тону стежить за z, положення між лівим і правим каналом — за x, а клацання позначає кожен перехід на інше крило. L на зображенні запускає й зупиняє звук; на його повзунку клавіші зі стрілками переміщують точку вздовж орбіти.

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

## Words and smaller misses
refused-starts = starts={ $text } відхилено: показується лише starts={ $starts }, наступна початкова точка поруч із зображенням.
said-sweep = Розгортка йде від r = { $from } до r = { $to }.
said-swept = Розгортка зупинилася на r = { $r }.
said-r = Намальовано r = { $r }.
said-play = Відтворення йде від t = { $t }.

## Numbers
tab-numbers = Числа
numbers-ready = Числа при r = { $r } готові.
numbers-lyapunov = Показники Ляпунова за час { $time }: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Два близькі старти розходяться: відстань між ними подвоюється кожні { $doubling } одиниці часу.
numbers-no-doubling = Жодна відстань між близькими стартами не зростає: λ1 не більше за нуль.
numbers-dimension = Розмірність Каплана–Йорке: { $dimension }.
numbers-origin = початок координат
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Нерухома точка { $name } ({ $x }; { $y }; { $z }): власні значення { $values }; { $stability }.
numbers-stable = стійка
numbers-unstable = нестійка
numbers-running =
    .aria-label = Поточна оцінка λ1, щойно її обчислено
numbers-running-time = час
numbers-running-plot = Поточна оцінка λ1 за час { $time }: { $first } після однієї одиниці часу, { $last } наприкінці, між { $lo } і { $hi }.
numbers-diagram =
    .aria-label = Діаграма орбіт, максимуми z залежно від r: виберіть r, щоб намалювати його
numbers-diagram-value = r = { $r }
numbers-diagram-filling = Діаграма орбіт обчислюється: { $done } з { $count } значень r.
numbers-diagram-said = Діаграма орбіт: максимуми z для { $count } значень r від { $rlo } до { $rhi }, z від { $lo } до { $hi }. При r = { $r }, найближчому до намальованого зараз r, кількість максимумів z: { $maxima }.

## Record where the browser makes no video
record-video-none = як відео (цей браузер не може його створити)
record-no-video-here = Цей браузер не може створити відео, тому «Записати» робить GIF.

## layout
tabs =
    .aria-label = Завдання
tab-view = Вигляд
tab-r = r
tab-time = Час
tab-compare = Порівняння
tab-sound = Звук
tab-share = Поділитися
tab-language = Мова

## plots and lesson pace

speed-2 = 2 одиниці часу за секунду
sweep-speed = Швидкість розгортки
sweep-speed-1 = 1 r за секунду
sweep-speed-5 = 5 r за секунду
sweep-speed-10 = 10 r за секунду
sweep-speed-fast = так швидко, як малюється
plot-series-title = { $name } залежно від часу
plot-whole-title = Уся орбіта
plot-this-start = ця початкова точка
plot-next-start = наступна початкова точка
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; наступна початкова точка: { $name } = { $w }
plot-map-title = Відображення максимумів z
plot-map-x = максимум z n
plot-map-y = максимум z n + 1
plot-map-at = максимум z n = { $a }, максимум z n + 1 = { $b }
plot-distance-title = Відстань між орбітами з двох початкових точок
plot-distance-y = відстань
plot-distance-at = t = { $t }, відстань = { $d }
