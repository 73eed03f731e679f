## Desktops and installer

desktop-name = جاذب لورنز
desktop-generic-name = عارض الفوضى
desktop-comment = ارسم مدارًا لمعادلات لورنز وأدِره بمفاتيح الأسهم
desktop-keywords = فوضى;جاذب;فراشة;معادلات تفاضلية;
metainfo-about = لقيمة معطاة للمعامل r، يكامل lorenz معادلات لورنز ويرسم 30000 نقطة من مدار خطًّا ملوّنًا، مع المحاور، في إسقاط متوازٍ تديره مفاتيح الأسهم درجةً واحدة في كل مرة. يرسم المفتاح R مدارًا جديدًا من بداية مُزاحة قليلًا.
metainfo-plotter = كل بكسل يضعه راسم الخطوط الخاص بالبرنامج، فيعطي المدار نفسه الصورة نفسها على كل جهاز. من r = 19.99، حيث يستقر المدار عند نقطة ثابتة، مرورًا بقيمة لورنز نفسه 28 وفراشته، إلى الدورات الدورية قرب 150، يُظهر كيف يتغير النظام مع r:
metainfo-terminal = يبدأ في طرفية تسأل عن r.
metainfo-caption-window = الفراشة عند r = 28، في منظر البداية
metainfo-caption-r28-edge = الجناحان جنبًا إلى جنب، مُدارين بمفاتيح الأسهم
metainfo-caption-r99-96 = نافذة دورية: دورة مغلقة واحدة عند r = 99.96
metainfo-preset-19-99 = يستقر عند النقطة الثابتة في مركز أحد الجناحين
metainfo-preset-24-74 = تبدأ الفوضى: لم يعد المدار يستقر ويملأ الجناحين كليهما
metainfo-preset-28 = قيمة لورنز نفسه: الفراشة، فوضوية، لا تتكرر أبدًا
metainfo-preset-99-96 = نافذة دورية: دورة مغلقة واحدة، مرة حول أحد الجناحين ومرتين حول الآخر
metainfo-preset-150 = دورة متناظرة بحلقتين على كل جانب

installer-welcome = يثبّت هذا { $name } { $version }، وهو عارض تفاعلي لجاذب لورنز، لك وحدك أو لكل من يستخدم هذا الحاسوب.
installer-welcome-next = انقر التالي للمتابعة.
installer-mode-top = اختر هل تريد تثبيت { $name } لنفسك فقط أم لكل مستخدمي هذا الحاسوب.
installer-all-users = التثبيت ل&كل من يستخدم هذا الحاسوب
installer-current-user = التثبيت لي &وحدي
installer-run = تشغيل { $name }
installer-desktop-shortcut = إنشاء اختصار على سطح ال&مكتب
installer-usage = الاستخدام
installer-usage-folder = مجلد
installer-switch-silent = صامت: الحالة 0 عند التثبيت، و2 إن لم يتغير شيء
installer-switch-current-user = لك وحدك، في مجلد برامجك الخاص
installer-switch-all-users = للجميع، تحت Program Files (بصفة مسؤول)
installer-switch-replace-other = صامت: أزل أولًا { $name } المثبت للاختيار الآخر
installer-switch-allow-older = صامت: ثبّت فوق إصدار أحدث
installer-switch-folder = المجلد: في آخر السطر، دون علامات اقتباس
installer-switch-help = هذا النص
installer-un-switch-silent = صامت: الحالة 0 عند الإزالة، و2 إن لم يتغير شيء
installer-un-switch-mode = التثبيت لك وحدك؛ /AllUsers: للجميع
installer-un-deployment = تشغّل أدوات النشر القيمة QuietUninstallString للإدخال في التطبيقات والميزات، وهي تنتظر انتهاء الإزالة وتعيد حالتها.
installer-busy = برنامج تثبيت أو إزالة آخر لـ { $name } قيد التشغيل: لم يتغير شيء. أعد المحاولة بعد انتهائه.
installer-not-switch = { $switch } ليس مفتاحًا لهذا البرنامج: لم يتغير شيء.
installer-both-modes = يطلب /CurrentUser و/AllUsers الأمرين معًا: أعطِ واحدًا منهما. لم يتغير شيء.
installer-folder-last = يجب أن يأتي /D= أخيرًا: ما يليه يُقرأ على أنه المجلد، { $given }. لم يتغير شيء.
installer-in-use = { $file } قيد الاستخدام: { $name } أو نافذة وحدة التحكم الخاصة به مفتوحة.
installer-in-use-retry = أغلقه، ثم انقر إعادة المحاولة؛ الإلغاء لا يغيّر شيئًا.
installer-in-use-refused = { $file } قيد الاستخدام: لم يتغير شيء
installer-no-marker = لا يحوي { $folder } أي { $marker } يسمّيه، فلا شيء فيه معروف أنه من { $name }: لم يُزَل شيء.
installer-folder-gone = { $folder } لم يعد موجودًا: تُزال اختصاراته وإدخاله.
installer-not-removed = تعذّرت إزالة { $file }
installer-for-you = أنت وحدك
installer-for-everyone = الجميع
installer-removing = إزالة { $name } المثبت لـ { $whom } من { $folder }
installer-remove-failed = تعذّرت إزالة { $name } المثبت لـ { $whom } من { $folder }: { $why }
installer-other-mode-silent = { $name } مثبت لـ { $whom } في { $other }: يزيله /ReplaceOther أولًا. لم يتغير شيء.
installer-newer-silent = { $name } { $installed } مثبت، وهو أحدث من { $version }: يثبّت /AllowOlder هذا الإصدار فوقه. لم يتغير شيء.
installer-other-mode = { $name } مثبت من قبل لـ { $whom }، في { $other }. يكفي تثبيت واحد: هل تُزال تلك النسخة أولًا؟
installer-other-mode-no = لا لا يغيّر شيئًا: انقر السابق للتثبيت لـ { $whom } بدلًا من ذلك.
installer-newer = { $name } { $installed } مثبت، وهو أحدث من هذا الإصدار { $version }. هل يُثبَّت { $version } فوقه؟
installer-same-names = يحوي { $folder } الملفات { $files } لكن لا تثبيت فيه لـ { $name } (لا { $marker } يسمّيه): لا يكتب { $name } فوق أي ملف من ملفاتك، لذا لم يتغير شيء. اختر مجلدًا آخر، أو انقل تلك الملفات.
installer-occupied = يحوي { $folder } ملفات أخرى من قبل. اختر مجلدًا فارغًا أو جديدًا لـ { $name }.
installer-not-whole = { $folder } ليس مسارًا كاملًا: اختر مجلدًا مع محرك أقراصه، مثل C:\Tools\{ $name }.
installer-no-drive = لا يمكن استخدام { $folder }: لا يوجد محرك أقراص { $drive }.
installer-too-long = طول { $folder } هو { $length } حرفًا: لا يبدأ { $name } ولا برنامج إزالته إلا من مجلد طوله { $max } حرفًا على الأكثر. اختر مجلدًا أقصر.
installer-percent = يحوي { $folder } أكثر من علامة %، ويقرؤها سطر أوامر Windows متغيرًا. اختر مجلدًا فيه علامة واحدة على الأكثر.
installer-is-file = لا يمكن إنشاء { $folder }: { $part } ملف.
installer-not-writable = لا يمكن استخدام { $folder }: لا يمكن الكتابة في { $part }.
installer-foreign-link = { $shortcut } اختصار خاص بك، وليس اختصار { $name }، ولا يكتب { $name } فوق أي ملف من ملفاتك: لم يتغير شيء. أعد تسميته أو أزله، ثم ثبّت من جديد.
installer-own-folder = يحوي { $chosen } ملفات أخرى من قبل، يتركها { $name } كما هي: يُثبَّت في مجلد خاص به، { $folder }.
installer-own-folder-next = انقر تثبيت للمتابعة، أو اختر مجلدًا آخر.
installer-move = { $name } مثبت في { $old }. هل يُنقل إلى { $folder }؟
installer-move-no = لا لا يغيّر شيئًا: اختر { $old } لإبقائه هناك.
installer-desktop-kept = { $shortcut } اختصار خاص بك، يتركه { $name } كما هو: لم يُنشأ اختصار على سطح المكتب.
installer-moving = نقل { $name } من { $folder } إلى { $to }
installer-un-not-installed = { $folder } ليس مجلدًا مثبتًا فيه { $name }: لم يُزَل شيء.
installer-un-in-place = لا يستطيع برنامج الإزالة إزالة ملفه من { $folder } وهو يعمل من هناك (_?=): شغّل بدلًا من ذلك QuietUninstallString لإدخال { $name } في التطبيقات والميزات. لم يُزَل شيء.
installer-un-no-marker = { $folder } ليس مجلدًا مثبتًا فيه { $name } (لا يحوي أي { $marker } يسمّيه): لم يُزَل شيء.
