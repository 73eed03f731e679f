## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: جاذب لورنز
language = اللغة
view-link = افتح هذا العرض في علامة تبويب جديدة
screen =
    .aria-label = مدار لجاذب لورنز؛ تديره مفاتيح الأسهم أو السحب عليه
leave =
    .aria-label = الخروج من ملء الشاشة
fold =
    .aria-label = إخفاء الشرح

## الأزرار بجانب الصورة

button-left = يسار
    .aria-label = تدوير إلى اليسار
button-right = يمين
    .aria-label = تدوير إلى اليمين
button-up = أعلى
    .aria-label = إمالة إلى الأعلى
button-down = أسفل
    .aria-label = إمالة إلى الأسفل
button-new = R
    .aria-label = مدار جديد (R)
button-start-view = عرض البداية
    .aria-label = العودة إلى عرض البداية
button-end = إنهاء
    .aria-label = إنهاء
button-full = ملء الشاشة
    .aria-label = ملء الشاشة
button-save = حفظ الصورة
    .aria-label = حفظ الصورة

## زر لا يمكنه التدوير أكثر

limit-up = أعلى: بلغ حدّه، الرؤية من الحافة (الارتفاع 0)
limit-down = أسفل: بلغ حدّه، النظر إلى الأسفل على امتداد المحور z (الارتفاع { $el })
limit-left = يسار: بلغ حدّه (السمت { $az })
limit-right = يمين: بلغ حدّه (السمت { $az })

## r، والقيم الجاهزة، وحالات الرفض

lesson =
    .aria-label = r، ورابط الصورة
draw = ارسم
r-slide =
    .aria-label = r، من { $rlo } إلى { $rhi }
refused-r = القيمة r = { $r } مرفوضة: تُقبل r من { $rlo } إلى { $rhi }.
refused-r-empty = قيمة r الفارغة مرفوضة: تُقبل r من { $rlo } إلى { $rhi }.
refused-r-second = القيمة r = { $r } مرفوضة للصورة الثانية: تُقبل r من { $rlo } إلى { $rhi }.
refused-r-second-none = لم تُعطَ قيمة r للصورة الثانية: تُقبل r من { $rlo } إلى { $rhi }.
refused-r-sweep = القيمة r = { $r } مرفوضة للمسح: تُقبل r من { $rlo } إلى { $rhi }.
refused-r-sweep-empty = قيمة r الفارغة مرفوضة للمسح: تُقبل r من { $rlo } إلى { $rhi }.
read-as = قُرئت «{ $word }» على أنها { $r }
preset-19-99 = يستقر في النقطة الثابتة في مركز أحد الجناحين
preset-24-74 = تبدأ الفوضى: لم يعد المدار يستقر، بل يملأ الجناحين كليهما
preset-28 = قيمة لورنز نفسه: الفراشة، مدار فوضوي لا يتكرر أبدًا
preset-99-96 = نافذة دورية: دورة مغلقة واحدة، مرة حول أحد الجناحين ومرتين حول الآخر
preset-150 = دورة متناظرة فيها حلقتان على كل جانب

## العنوان

refused-az = az={ $text } مرفوض: السمت عدد صحيح من الدرجات من { $min } إلى { $max }.
refused-el = el={ $text } مرفوض: الارتفاع عدد صحيح من الدرجات من { $min } إلى { $max }.
refused-t = t={ $text } مرفوض: البداية عدد صحيح من الثواني من 0 إلى { $max }.
refused-n = n={ $text } مرفوض: عدد المدارات الجديدة عدد صحيح من 0 إلى { $max }.
many-orbits = جارٍ رسم المدار بعد { $n ->
        [1] مدار جديد واحد
        [2] مدارين جديدين
        [few] { $n } مدارات جديدة
        [many] { $n } مدارًا جديدًا
       *[other] { $n } مدار جديد
    } من البداية: سيستغرق هذا بعض الوقت.

## المسح

sweep-from = مسح r من
sweep-to = إلى
sweep = ابدأ المسح
sweep-stop = إيقاف

## التشغيل

play = تشغيل
pause = إيقاف مؤقت
play-at =
    .aria-label = الزمن على امتداد المدار
play-time = t = { $t }
play-speed = السرعة
speed-1 = وحدة زمنية واحدة في الثانية
speed-5 = 5 وحدات زمنية في الثانية
speed-whole = المدار كاملًا في 3 ثوانٍ
played-whole = رُسم المدار كاملًا: { $span ->
        [few] { $span } وحدات زمنية
       *[other] { $span } وحدة زمنية
    }.
played-negative = رُسم المدار حتى t = { $t }؛ وأحدث نقطة فيه على الجناح الذي تكون فيه x سالبة.
played-positive = رُسم المدار حتى t = { $t }؛ وأحدث نقطة فيه على الجناح الذي تكون فيه x موجبة.

## Record: Play or a Sweep as a video or a GIF

record = تسجيل
record-cancel = إلغاء
record-of =
    .aria-label = ما الذي يُسجَّل
record-play = ما يعرضه التشغيل
record-sweep = المسح
record-as =
    .aria-label = الملف المراد إنشاؤه
record-video = كفيديو
record-gif = كصورة GIF
record-done =
    .aria-label = مدى تقدم التسجيل
record-made = تم التسجيل: { $frames } إطارًا.
record-cancelled = أُلغي التسجيل: لم يُنشأ أي ملف.
record-no-video = لا يستطيع هذا المتصفح إنشاء فيديو هنا، لذا اختير GIF: اضغط تسجيل مرة أخرى.

## بدايتان، والرسوم البيانية

parting =
    .aria-label = كيف يتباعد مدارا البدايتين
parting-never = البدايتان: عند t = 0 تفصل بين المدارين مسافة { $first }؛ ولا تزيد المسافة بينهما أبدًا على { $apart } خلال { $span ->
        [few] { $span } وحدات زمنية مخزَّنة
       *[other] { $span } وحدة زمنية مخزَّنة
    }.
parting-at = البدايتان: عند t = 0 تفصل بين المدارين مسافة { $first }؛ وتزيد المسافة بينهما على { $apart } لأول مرة عند t = { $t }.
distance-plot = المسافة بين المدارين بدلالة الزمن، على مقياس لوغاريتمي من { $lo } إلى { $hi }، مع خط عند { $apart }
plots =
    .aria-label = المدار بدلالة الزمن، وخريطة قيمه العظمى
series-of = بدلالة الزمن
series-plot = { $name } بدلالة الزمن، على مدى { $span ->
        [few] { $span } وحدات زمنية
       *[other] { $span } وحدة زمنية
    }: من { $lo } إلى { $hi }
series-plot-two = { $name } بدلالة الزمن، على مدى { $span ->
        [few] { $span } وحدات زمنية
       *[other] { $span } وحدة زمنية
    }: من { $lo } إلى { $hi }؛ ومعه منحنى البداية التالية منقَّطًا
map-plot = خريطة القيم العظمى لـ z: { $points ->
        [1] نقطة واحدة
        [2] نقطتان
        [few] { $points } نقاط
       *[other] { $points } نقطة
    }، كل قيمة عظمى مقابل القيمة التي قبلها، من { $lo } إلى { $hi }
map-plot-none = خريطة القيم العظمى لـ z: القيم العظمى للمدار أقل من أن تكفي لنقطة واحدة

## المقارنة

r2-now = المقارنة مع r
compare = قارن
two-starts = بدايتان
compare-off = صورة واحدة
picture-r = r = { $r }
picture-r-link = r = { $r }، بداية الرابط
twin-r-next = r = { $r }، البداية التالية
twin-title = المدار عند r = { $r }، يدور مع الصورة المجاورة له

## ما تعرضه الصورة، بالكلمات

caption = r = { $r }، السمت { $az }°، الارتفاع { $el }°
caption-compare = r = { $r } و r = { $r2 }، السمت { $az }°، الارتفاع { $el }°
caption-starts = r = { $r } من بدايتين، n و n + 1، السمت { $az }°، الارتفاع { $el }°
described = r = { $r }، منظورًا إليه من السمت { $az }° والارتفاع { $el }°. { $words }
turned = أُدير العرض إلى السمت { $az }°، الارتفاع { $el }°.
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = يستقر المدار في النقطة الثابتة القريبة من { $near } ويبقى فيها.
orbit-settles-after = يبدّل المدار جناحه { $switches ->
        [1] مرة واحدة
        [2] مرتين
        [few] { $switches } مرات
       *[other] { $switches } مرة
    }، ثم يستقر في النقطة الثابتة القريبة من { $near } ويبقى فيها.
orbit-spirals = يقترب المدار في مسار حلزوني من النقطة الثابتة القريبة من { $near }.
orbit-spirals-after = يبدّل المدار جناحه { $switches ->
        [1] مرة واحدة
        [2] مرتين
        [few] { $switches } مرات
       *[other] { $switches } مرة
    }، ثم يقترب في مسار حلزوني من النقطة الثابتة القريبة من { $near }.
orbit-cycle-each = ينغلق المدار في دورة دورية تلتف حول كل جناح { $times ->
        [1] مرة واحدة
        [2] مرتين
        [few] { $times } مرات
       *[other] { $times } مرة
    }، ويُعاد رسمها مرارًا وتكرارًا.
orbit-cycle-one = ينغلق المدار في دورة دورية تلتف حول أحد الجناحين { $times ->
        [1] مرة واحدة
        [2] مرتين
        [few] { $times } مرات
       *[other] { $times } مرة
    }، ويُعاد رسمها مرارًا وتكرارًا.
orbit-cycle-both = ينغلق المدار في دورة دورية تلتف حول أحد الجناحين { $fewer ->
        [1] مرة واحدة
        [2] مرتين
        [few] { $fewer } مرات
       *[other] { $fewer } مرة
    } وحول الآخر { $more ->
        [1] مرة واحدة
        [2] مرتين
        [few] { $more } مرات
       *[other] { $more } مرة
    }، ويُعاد رسمها مرارًا وتكرارًا.
orbit-chaos = لا يتكرر المدار في خطواته المخزَّنة البالغ عددها { $n }: إنه فوضوي، ويبدّل جناحه { $switches ->
        [1] مرة واحدة
        [2] مرتين
        [few] { $switches } مرات
       *[other] { $switches } مرة
    }، أي مرة كل { $every } وحدة زمنية تقريبًا.
orbit-chaos-never = لا يتكرر المدار في خطواته المخزَّنة البالغ عددها { $n }: إنه فوضوي، وعدد مرات تبديله لجناحه 0.

## المشاركة والتضمين والحفظ

share = مشاركة
share-copied = نُسخ الرابط: { $url }
share-copy = انسخ هذا الرابط: { $url }
embed = تضمين
embed-code = لإظهار هذا العرض في صفحة مقرر دراسي، الصق هذا الرمز فيها:
embed-copy = نسخ
embed-copied = نُسخ رمز التضمين.
embed-selected = حُدِّد رمز التضمين: انسخه باستخدام متصفحك.
embed-title = lorenz: جاذب لورنز
save-data = حفظ البيانات
    .aria-label = حفظ البيانات: نقاط المدار والقيم العظمى لـ z، بصيغة CSV
saved-title = lorenz: { $caption }
no-download = إذا لم يُحفظ شيء، فهذا الإطار لا يسمح بالتنزيل: افتح هذا العرض في علامة تبويب جديدة عبر الرابط أدناه.
no-full-screen = هذا الإطار لا يسمح بملء الشاشة: افتح هذا العرض في علامة تبويب جديدة عبر الرابط أدناه.

## التطبيق، ونهاية البرنامج

update-ready = إصدار جديد جاهز.
update-now = إعادة التحميل
ended = انتهى lorenz.
ended-status = انتهى lorenz (الحالة { $status })
not-started = لم يبدأ lorenz.
cannot-start-policy = لا يمكن تشغيل lorenz هنا: الموقع الذي يقدّم هذه الصفحة لا يسمح بـ WebAssembly الذي يحسب الصورة (يجب أن تتضمن سياسة Content-Security-Policy الخاصة به 'wasm-unsafe-eval' في script-src).
could-not-start = تعذّر تشغيل lorenz: { $what }
again = ابدأ من جديد
another = r آخر

## المساعدة أسفل الصورة. يحدد <code> ما يُكتب كما هو.

help-what = ما هذا؟
help-intro = مدار لمعادلات لورنز dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: هو 30000 نقطة بعد المرحلة العابرة، مرسومة خطًّا ملوّنًا واحدًا مع المحاور. تُقبل r من { $rlo } إلى { $rhi }، والمجال المثير للاهتمام هو من 24.74 إلى 145: دونه يستقر المدار على نقطة ثابتة، وفوقه على دورة مغلقة. أدخل r في الحقل (تُقرأ الفاصلة العشرية نقطةً: 99,96 هي 99.96)، أو في العنوان مع العرض: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (السمت من −{ $phmax } إلى { $phmax } والارتفاع من 0 إلى { $thmax }، بدرجات صحيحة)؛ يتبع العنوان العرض ويحفظ البداية (<code>t</code>، ثانية الساعة، و<code>n</code>، عدد المدارات الجديدة منذ ذلك الحين)، لذا يرسم الرابط المدار نفسه للجميع. أثناء التشغيل، يمكن تغيير r بجانب الصورة، أو مقارنتها بقيمة r أخرى جنبًا إلى جنب.
help-touch = اللمس
help-touch-drag = اسحب بإصبع واحد على الصورة لتدويرها: السحب أفقيًا مثل «يسار» و«يمين»، والسحب عموديًا مثل «أعلى» و«أسفل»، بدرجة واحدة لكل 4 px يقطعها الإصبع
help-touch-buttons = الأزرار: «يسار» و«يمين» للتدوير، و«أعلى» و«أسفل» للإمالة، وR يرسم مدارًا جديدًا، و«إنهاء» يُنهي البرنامج (بعدها يعيد «ابدأ من جديد» الصورة، ويطلب «r آخر» قيمة r)
help-touch-full = «ملء الشاشة» يعرض الصورة وحدها، والعلامة × في زاويتها تخرج منه. «حفظ الصورة» يحفظها بصيغة PNG
help-keys = المفاتيح (انقر على الصورة أولًا)
help-keys-turn = يسار، يمين: تدوير العرض درجة واحدة حول المحور z (السمت من −{ $phmax } إلى { $phmax })
help-keys-tilt = أعلى، أسفل: الإمالة درجة واحدة، نحو الرؤية من الحافة أو نحو النظر إلى الأسفل على امتداد المحور z
help-keys-new = R أو r: مدار جديد من بداية أُزيحت قليلًا من جديد
help-keys-end = Esc أو Q أو q: إنهاء البرنامج (في وضع ملء الشاشة، يخرج Esc من ملء الشاشة)
help-keys-drag = أو اسحب الصورة بالفأرة: درجة واحدة لكل 4 px، في الاتجاه الذي تشير إليه مفاتيح الأسهم
help-keys-buttons = الأزرار تفعل الشيء نفسه؛ «إنهاء» يُنهي البرنامج، و«ملء الشاشة» يعرض الصورة وحدها، و«حفظ الصورة» يحفظها بصيغة PNG.
help-offline = بعد فتح الصفحة مرة واحدة، تعمل دون اتصال بالإنترنت، ويمكن للمتصفح تثبيتها تطبيقًا («الإضافة إلى الشاشة الرئيسية» أو «تثبيت»).
app-description = مدار لمعادلات لورنز، فراشة الفوضى، لقيمة r التي تعطيها، يُدار بالمفاتيح أو الأزرار أو الإصبع؛ يعمل دون اتصال.
page-description = يرسم lorenz مدارًا لمعادلات لورنز، فراشة الفوضى، لقيمة r التي تعطيها، ويديره بمفاتيحك أو بإصبعك. يعمل دون اتصال بالإنترنت بعد فتحه مرة واحدة.

## الاستماع: المدار صوتًا

listen = استمع
listen-pause = إيقاف مؤقت
listen-at =
    .aria-label = النقطة المسموعة على المدار؛ تنقلها مفاتيح الأسهم على امتداده
listen-speed = سرعة الاستماع
listen-speed-slow = 100 خطوة في الثانية
listen-speed-normal = 1000 خطوة في الثانية
listen-speed-fast = 5000 خطوة في الثانية
listen-volume = مستوى الصوت
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = لا يستطيع هذا المتصفح تشغيل الصوت.
help-listen = «استمع» يشغّل المدار صوتًا: تتبع حدةُ الصوت z، ويتبع التوزيعُ بين اليسار واليمين x، وتُعلن نقرةٌ كل تبديل للجناح. الضغط على L فوق الصورة يبدأ التشغيل ويوقفه؛ وعلى شريط التمرير الخاص به تنتقل مفاتيح الأسهم على امتداد المدار.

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

## Words and smaller misses
refused-starts = starts={ $text } مرفوض: لا يُعرض إلا starts={ $starts }، أي البداية التالية بجانب الصورة.
said-sweep = يجري المسح من r = { $from } إلى r = { $to }.
said-swept = توقف المسح عند r = { $r }.
said-r = رُسم r = { $r }.
said-play = يجري التشغيل من t = { $t }.

## Numbers
tab-numbers = الأعداد
numbers-ready = الأعداد عند r = { $r } جاهزة.
numbers-lyapunov = أُسس ليابونوف على مدى زمن قدره { $time }: λ1 = { $l1 }، λ2 = { $l2 }، λ3 = { $l3 }.
numbers-doubling = بدايتان متقاربتان تتباعدان: تتضاعف المسافة بينهما كل { $doubling } وحدة زمنية.
numbers-no-doubling = لا تنمو أي مسافة بين بدايات متقاربة: λ1 ليس أكبر من الصفر.
numbers-dimension = بُعد كابلان–يورك: { $dimension }.
numbers-origin = نقطة الأصل
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = النقطة الثابتة { $name } ({ $x }؛ { $y }؛ { $z }): القيم الذاتية { $values }؛ { $stability }.
numbers-stable = مستقرة
numbers-unstable = غير مستقرة
numbers-running =
    .aria-label = التقدير الجاري لـ λ1، حين يُحسب
numbers-running-time = الزمن
numbers-running-plot = التقدير الجاري لـ λ1 على مدى زمن قدره { $time }: { $first } بعد وحدة زمنية واحدة، و{ $last } في النهاية، بين { $lo } و{ $hi }.
numbers-diagram =
    .aria-label = مخطط المدارات، القيم العظمى لـ z مقابل r: اختر قيمة r لرسمها
numbers-diagram-value = r = { $r }
numbers-diagram-filling = يجري حساب مخطط المدارات: { $done } من { $count } قيمة لـ r.
numbers-diagram-said = مخطط المدارات: القيم العظمى لـ z عند { $count } قيمة لـ r من { $rlo } إلى { $rhi }، وz من { $lo } إلى { $hi }. عند r = { $r }، الأقرب إلى r المرسومة الآن، عدد القيم العظمى لـ z هو { $maxima }.

## Record where the browser makes no video
record-video-none = كفيديو (لا يستطيع هذا المتصفح إنشاءه)
record-no-video-here = لا يستطيع هذا المتصفح إنشاء فيديو، لذا يصنع التسجيل صورة GIF.

## layout
tabs =
    .aria-label = المهام
tab-view = العرض
tab-r = r
tab-time = الزمن
tab-compare = المقارنة
tab-sound = الصوت
tab-share = المشاركة
tab-language = اللغة

## plots and lesson pace

speed-2 = وحدتان زمنيتان في الثانية
sweep-speed = سرعة المسح
sweep-speed-1 = 1 r في الثانية
sweep-speed-5 = 5 r في الثانية
sweep-speed-10 = 10 r في الثانية
sweep-speed-fast = بأسرع ما يُرسم
plot-series-title = { $name } بدلالة الزمن
plot-whole-title = المدار كله
plot-this-start = هذه البداية
plot-next-start = البداية التالية
plot-at = t = { $t }، { $name } = { $v }
plot-at-two = t = { $t }، { $name } = { $v }؛ البداية التالية: { $name } = { $w }
plot-map-title = خريطة القيم العظمى لـ z
plot-map-x = القيمة العظمى n لـ z
plot-map-y = القيمة العظمى n + 1 لـ z
plot-map-at = القيمة العظمى n لـ z = { $a }، القيمة العظمى n + 1 لـ z = { $b }
plot-distance-title = المسافة بين البدايتين
plot-distance-y = المسافة
plot-distance-at = t = { $t }، المسافة = { $d }
