## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: Lorenz çekicisi
language = Dil
view-link = Bu görünümü yeni sekmede aç
screen =
    .aria-label = Lorenz çekicisinin bir yörüngesi; ok tuşlarıyla ya da üzerinde sürükleyerek döndürülebilir
leave =
    .aria-label = Tam ekrandan çık
fold =
    .aria-label = Açıklamayı gizle

## The buttons beside the picture

button-left = Sol
    .aria-label = Sola döndür
button-right = Sağ
    .aria-label = Sağa döndür
button-up = Yukarı
    .aria-label = Yukarı eğ
button-down = Aşağı
    .aria-label = Aşağı eğ
button-new = R
    .aria-label = Yeni yörünge (R)
button-start-view = Başlangıç görünümü
    .aria-label = Başlangıç görünümüne dön
button-end = Bitir
    .aria-label = Bitir
button-full = Tam ekran
    .aria-label = Tam ekran
button-save = Resmi kaydet
    .aria-label = Resmi kaydet

## A button that cannot turn further

limit-up = Yukarı: sınırda, yandan görünüm (yükseklik açısı 0)
limit-down = Aşağı: sınırda, z ekseni boyunca yukarıdan bakış (yükseklik açısı { $el })
limit-left = Sol: sınırda (azimut { $az })
limit-right = Sağ: sınırda (azimut { $az })

## r, the presets, and their refusals

lesson =
    .aria-label = r ve resmin bağlantısı
draw = Çiz
r-slide =
    .aria-label = r, { $rlo } ile { $rhi } arası
refused-r = r = { $r } reddedildi: r, { $rlo } ile { $rhi } arasında kabul edilir.
refused-r-empty = Boş r reddedildi: r, { $rlo } ile { $rhi } arasında kabul edilir.
refused-r-second = r = { $r } ikinci resim için reddedildi: r, { $rlo } ile { $rhi } arasında kabul edilir.
refused-r-second-none = İkinci resim için r verilmedi: r, { $rlo } ile { $rhi } arasında kabul edilir.
refused-r-sweep = r = { $r } tarama için reddedildi: r, { $rlo } ile { $rhi } arasında kabul edilir.
refused-r-sweep-empty = Boş r tarama için reddedildi: r, { $rlo } ile { $rhi } arasında kabul edilir.
read-as = “{ $word }”, { $r } olarak okundu
preset-19-99 = bir kanadın ortasındaki sabit noktaya yerleşir
preset-24-74 = kaos başlar: yörünge artık bir yere yerleşmez ve iki kanadı da doldurur
preset-28 = Lorenz'in kendi kullandığı değer: kelebek, kaotik, hiç tekrarlanmaz
preset-99-96 = periyodik bir pencere: kapalı tek bir çevrim, bir kanadın etrafında bir kez, diğerinin etrafında iki kez döner
preset-150 = her iki yanda ikişer ilmekli simetrik bir çevrim

## The address

refused-az = az={ $text } reddedildi: azimut, { $min } ile { $max } arasında tam sayı bir derece değeridir.
refused-el = el={ $text } reddedildi: yükseklik açısı, { $min } ile { $max } arasında tam sayı bir derece değeridir.
refused-t = t={ $text } reddedildi: başlangıç noktası, 0 ile { $max } arasında tam sayı bir saniye değeridir.
refused-n = n={ $text } reddedildi: yeni yörünge sayısı, 0 ile { $max } arasında bir tam sayıdır.
many-orbits = Başlangıç noktasından itibaren { $n } yeni yörüngeden sonraki yörünge çiziliyor: bu biraz zaman alır.

## Sweep

sweep-from = r taraması: başlangıç
sweep-to = bitiş
sweep = Tara
sweep-stop = Durdur

## Play

play = Oynat
pause = Duraklat
play-at =
    .aria-label = Yörünge boyunca zaman
play-time = t = { $t }
play-speed = Hız
speed-1 = saniyede 1 zaman birimi
speed-5 = saniyede 5 zaman birimi
speed-whole = tüm yörünge 3 saniyede
played-whole = Tüm yörünge çizildi: { $span } zaman birimi.
played-negative = Yörünge t = { $t } anına kadar çizildi; en yeni noktası, x'in negatif olduğu kanatta.
played-positive = Yörünge t = { $t } anına kadar çizildi; en yeni noktası, x'in pozitif olduğu kanatta.

## Record: Play or a Sweep as a video or a GIF

record = Kaydet
record-cancel = İptal
record-of =
    .aria-label = Ne kaydedilecek
record-play = Oynat'ın gösterdiği
record-sweep = tarama
record-as =
    .aria-label = Oluşturulacak dosya
record-video = video olarak
record-gif = GIF olarak
record-done =
    .aria-label = Kaydın ne kadarı bitti
record-made = Kaydedildi: { $frames } kare.
record-cancelled = Kayıt iptal edildi: dosya oluşturulmadı.
record-no-video = Bu tarayıcı burada video oluşturamıyor, bu yüzden GIF seçildi: Kaydet'e yeniden basın.

## Two starts, and the plots

parting =
    .aria-label = İki başlangıç noktasından çıkan yörüngeler nasıl ayrılır
parting-never = İki başlangıç noktası: t = 0 anında yörüngeler arasındaki uzaklık { $first }; saklanan { $span } zaman birimi boyunca aralarındaki uzaklık hiçbir zaman { $apart } değerini aşmıyor.
parting-at = İki başlangıç noktası: t = 0 anında yörüngeler arasındaki uzaklık { $first }; aralarındaki uzaklık ilk kez t = { $t } anında { $apart } değerini aşıyor.
distance-plot = İki yörünge arasındaki uzaklığın zamana göre grafiği, { $lo } ile { $hi } arasında logaritmik ölçekte, { $apart } düzeyinde bir çizgiyle
plots =
    .aria-label = Zaman içinde yörünge ve maksimumlarının haritası
series-of = Zamana göre
series-plot = Zamana göre { $name }, { $span } zaman birimi boyunca: { $lo } ile { $hi } arası
series-plot-two = Zamana göre { $name }, { $span } zaman birimi boyunca: { $lo } ile { $hi } arası; yanında, noktalı çizgiyle, bir sonraki başlangıç noktasınınki
map-plot = z'nin maksimumlarının haritası: { $points } nokta, her maksimum bir öncekine göre, { $lo } ile { $hi } arası
map-plot-none = z'nin maksimumlarının haritası: yörüngenin tek bir nokta için bile yeterli maksimumu yok

## Compare

r2-now = Karşılaştırılacak r
compare = Karşılaştır
two-starts = İki başlangıç
compare-off = Tek resim
picture-r = r = { $r }
picture-r-link = r = { $r }, bağlantının başlangıç noktası
twin-r-next = r = { $r }, sonraki başlangıç noktası
twin-title = r = { $r } için yörünge, yanındakiyle birlikte döndürülür

## What the picture shows, in words

caption = r = { $r }, azimut { $az }°, yükseklik açısı { $el }°
caption-compare = r = { $r } ve r = { $r2 }, azimut { $az }°, yükseklik açısı { $el }°
caption-starts = r = { $r }, iki başlangıç noktasından (n ve n + 1), azimut { $az }°, yükseklik açısı { $el }°
described = r = { $r }, azimut { $az }° ve yükseklik açısı { $el }° olan bakıştan görünüm. { $words }
turned = Azimut { $az }°, yükseklik açısı { $el }° olacak şekilde döndürüldü.
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = Yörünge, { $near } yakınındaki sabit noktaya yerleşir ve orada kalır.
orbit-settles-after = Yörünge { $switches } kez kanat değiştirir, ardından { $near } yakınındaki sabit noktaya yerleşir ve orada kalır.
orbit-spirals = Yörünge, { $near } yakınındaki sabit noktaya sarmal çizerek yaklaşır.
orbit-spirals-after = Yörünge { $switches } kez kanat değiştirir, ardından { $near } yakınındaki sabit noktaya sarmal çizerek yaklaşır.
orbit-cycle-each = Yörünge, her kanadın etrafında { $times ->
        [1] bir kez
        [2] iki kez
        [3] üç kez
        [4] dört kez
       *[other] { $times } kez
    } dönen ve tekrar tekrar izlenen periyodik bir çevrime kapanır.
orbit-cycle-one = Yörünge, bir kanadın etrafında { $times ->
        [1] bir kez
        [2] iki kez
        [3] üç kez
        [4] dört kez
       *[other] { $times } kez
    } dönen ve tekrar tekrar izlenen periyodik bir çevrime kapanır.
orbit-cycle-both = Yörünge, bir kanadın etrafında { $fewer ->
        [1] bir kez
        [2] iki kez
        [3] üç kez
        [4] dört kez
       *[other] { $fewer } kez
    }, diğerinin etrafında { $more ->
        [1] bir kez
        [2] iki kez
        [3] üç kez
        [4] dört kez
       *[other] { $more } kez
    } dönen ve tekrar tekrar izlenen periyodik bir çevrime kapanır.
orbit-chaos = Yörünge saklanan { $n } adımı boyunca hiç tekrarlanmaz: kaotiktir ve yaklaşık her { $every } zaman biriminde bir olmak üzere { $switches } kez kanat değiştirir.
orbit-chaos-never = Yörünge saklanan { $n } adımı boyunca hiç tekrarlanmaz: kaotiktir ve 0 kez kanat değiştirir.

## Share, embed, save

share = Paylaş
share-copied = Bağlantı kopyalandı: { $url }
share-copy = Bu bağlantıyı kopyalayın: { $url }
embed = Yerleştir
embed-code = Bu görünümü bir ders sayfasında göstermek için şunu sayfaya yapıştırın:
embed-copy = Kopyala
embed-copied = Yerleştirme kodu kopyalandı.
embed-selected = Yerleştirme kodu seçildi: tarayıcınızla kopyalayın.
embed-title = lorenz: Lorenz çekicisi
save-data = Verileri kaydet
    .aria-label = Verileri kaydet: yörüngenin noktaları ve z'nin maksimumları, CSV olarak
saved-title = lorenz: { $caption }
no-download = Hiçbir şey kaydedilmediyse bu çerçeve indirmeye izin vermiyordur: bu görünümü aşağıdaki bağlantıyla yeni bir sekmede açın.
no-full-screen = Bu çerçeve tam ekrana izin vermiyor: bu görünümü aşağıdaki bağlantıyla yeni bir sekmede açın.

## The app, and the program's end

update-ready = Yeni bir sürüm hazır.
update-now = Yeniden yükle
ended = lorenz sona erdi.
ended-status = lorenz sona erdi (durum { $status })
not-started = lorenz başlamadı.
cannot-start-policy = lorenz burada başlayamıyor: bu sayfayı sunan site, resmi hesaplayan WebAssembly'ye izin vermiyor (sitenin Content-Security-Policy'sinde script-src içinde 'wasm-unsafe-eval' bulunmalıdır).
could-not-start = lorenz başlatılamadı: { $what }
again = Yeniden başlat
another = Başka bir r

## The help under the picture. <code> marks what is typed as it stands.

help-what = Bu nedir
help-intro = Lorenz denklemlerinin (dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z) bir yörüngesi: geçici rejimden sonraki 30 bin nokta, eksenlerle birlikte tek bir renkli çizgi olarak çizilir. r, { $rlo } ile { $rhi } arasında kabul edilir; ilginç aralık 24,74 ile 145 arasıdır: bunun altında yörünge bir sabit noktaya, üstünde ise kapalı bir çevrime yerleşir. r'yi alana yazın (ondalık virgül nokta olarak okunur: 99,96, 99.96 olarak alınır) ya da görünümle birlikte adrese ekleyin: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (azimut −{ $phmax } ile { $phmax } arası, yükseklik açısı 0 ile { $thmax } arası, tam derece olarak); adres görünümü izler ve başlangıç noktasını saklar (<code>t</code>, saatin saniyesi, ve <code>n</code>, o andan beri yeni yörünge sayısı), böylece bir bağlantı herkes için aynı yörüngeyi çizer. Program çalışırken r, resmin yanında değiştirilebilir ya da başka bir r ile yan yana karşılaştırılabilir.
help-touch = Dokunma
help-touch-drag = Resmi döndürmek için tek parmağınızı üzerinde sürükleyin: yatay hareket Sol ve Sağ gibi, dikey hareket Yukarı ve Aşağı gibi çalışır; parmağın kat ettiği her 4 px için bir derece
help-touch-buttons = Düğmeler: Sol ve Sağ resmi döndürür, Yukarı ve Aşağı eğer, R yeni bir yörünge çizer, Bitir programı sonlandırır (ardından Yeniden başlat resmi geri getirir, Başka bir r ise yeni bir r ister)
help-touch-full = Tam ekran yalnızca resmi gösterir; köşedeki × tam ekrandan çıkar. Resmi kaydet, resmi PNG olarak saklar
help-keys = Tuşlar (önce resme tıklayın)
help-keys-turn = Sol, Sağ: görünümü z ekseni etrafında bir derece döndürür (azimut −{ $phmax } ile { $phmax } arası)
help-keys-tilt = Yukarı, Aşağı: yandan görünüme ya da z ekseni boyunca yukarıdan bakışa doğru bir derece eğer
help-keys-new = R ya da r: hafifçe kaydırılmış yeni bir başlangıç noktasından yeni bir yörünge
help-keys-end = Esc, Q ya da q: programı sonlandırır (tam ekranda Esc tam ekrandan çıkar)
help-keys-drag = Ya da resmi fareyle sürükleyin: her 4 px için bir derece, ok tuşlarının gösterdiği yönde
help-keys-buttons = Düğmeler de aynı işi yapar; Bitir programı sonlandırır, Tam ekran yalnızca resmi gösterir, Resmi kaydet ise resmi PNG olarak saklar.
help-offline = Sayfa bir kez açıldıktan sonra çevrimdışı çalışır ve tarayıcı onu bir uygulama olarak yükleyebilir (Ana Ekrana Ekle ya da Yükle).
app-description = Lorenz denklemlerinin bir yörüngesi, kaosun kelebeği, verdiğiniz r için; tuşlar, düğmeler ya da parmakla döndürülür; çevrimdışı çalışır.
page-description = lorenz, verdiğiniz r için Lorenz denklemlerinin bir yörüngesini, kaosun kelebeğini çizer ve onu tuşlarınızla ya da parmağınızla döndürmenizi sağlar. Bir kez açıldıktan sonra çevrimdışı çalışır.

## Listen: the orbit as sound

listen = Dinle
listen-pause = Duraklat
listen-at =
    .aria-label = Yörünge boyunca duyulan nokta; ok tuşları onu yörünge boyunca adım adım ilerletir
listen-speed = Dinleme hızı
listen-speed-slow = saniyede 100 adım
listen-speed-normal = saniyede 1000 adım
listen-speed-fast = saniyede 5000 adım
listen-volume = Ses düzeyi
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = Bu tarayıcı ses çalamıyor.
help-listen = Dinle, yörüngeyi ses olarak çalar: ses perdesi z'yi, sol-sağ dengesi x'i izler ve her kanat değişimini bir tık sesi işaretler. Resmin üzerindeyken L sesi başlatır ve durdurur; kaydırıcısında ok tuşları yörünge boyunca adım adım ilerler.

## Desktops and installer

desktop-name = Lorenz çekicisi
desktop-generic-name = Kaos görüntüleyici
desktop-comment = Lorenz denklemlerinin bir yörüngesini çizin ve ok tuşlarıyla döndürün
desktop-keywords = kaos;çekici;kelebek;diferansiyel denklemler;
metainfo-about = Verilen bir r parametresi değeri için lorenz, Lorenz denklemlerini integre eder ve bir yörüngenin 30000 noktasını eksenlerle birlikte renkli bir çizgi olarak, ok tuşlarının birer derece döndürdüğü paralel bir izdüşümde çizer. R, hafifçe kaydırılmış bir başlangıçtan yeni bir yörünge çizer.
metainfo-plotter = Her pikseli programın kendi çizgi çizicisi yerleştirir, böylece aynı yörünge her makinede aynı resmi verir. Yörüngenin sabit bir noktaya oturduğu r = 19.99’dan, Lorenz’in kendi 28’i ve kelebeğinden geçerek 150 yakınındaki periyodik döngülere kadar, sistemin r ile nasıl değiştiğini gösterir:
metainfo-terminal = r’yi soran bir uçbirimde başlar.
metainfo-caption-window = r = 28’de kelebek, başlangıç görünümünde
metainfo-caption-r28-edge = Ok tuşlarıyla döndürülmüş, yan yana iki kanat
metainfo-caption-r99-96 = Periyodik bir pencere: r = 99.96’da tek bir kapalı döngü

installer-welcome = Bu, Lorenz çekicisinin etkileşimli bir görüntüleyicisi olan { $name } { $version } sürümünü yalnızca sizin için ya da bu bilgisayardaki herkes için kurar.
installer-welcome-next = Devam etmek için İleri’ye tıklayın.
installer-mode-top = { $name } uygulamasını yalnızca kendiniz için mi, yoksa bu bilgisayarın tüm kullanıcıları için mi kurmak istediğinizi seçin.
installer-all-users = Bu bilgisayarı kullanan &herkes için kur
installer-current-user = Yalnızca &benim için kur
installer-run = { $name } uygulamasını çalıştır
installer-desktop-shortcut = &Masaüstü kısayolu oluştur
installer-usage = Kullanım
installer-usage-folder = klasör
installer-switch-silent = sessiz: kurulduysa durum 0, hiçbir şey değişmediyse 2
installer-switch-current-user = yalnızca sizin için, kendi program klasörünüzde
installer-switch-all-users = herkes için, Program Files altında (yönetici olarak)
installer-switch-replace-other = sessiz: önce diğer seçim için kurulu { $name } uygulamasını kaldır
installer-switch-allow-older = sessiz: daha yeni bir sürümün üzerine kur
installer-switch-folder = klasör: satırın sonunda, tırnaksız
installer-switch-help = bu metin
installer-un-switch-silent = sessiz: kaldırıldıysa durum 0, hiçbir şey değişmediyse 2
installer-un-switch-mode = yalnızca sizin için olan kurulum; /AllUsers: herkes için
installer-un-deployment = Dağıtım araçları, Uygulamalar ve özellikler’deki girdinin QuietUninstallString komutunu çalıştırır; bu komut kaldırmayı bekler ve durumunu döndürür.
installer-busy = { $name } için başka bir kurulum ya da kaldırma programı çalışıyor: hiçbir şey değiştirilmedi. O bittiğinde yeniden deneyin.
installer-not-switch = { $switch } bu programın bir anahtarı değil: hiçbir şey değiştirilmedi.
installer-both-modes = /CurrentUser ve /AllUsers ikisini birden istiyor: yalnızca birini verin. Hiçbir şey değiştirilmedi.
installer-folder-last = /D= en sonda olmalı: ardından gelen klasör olarak okunur, { $given }. Hiçbir şey değiştirilmedi.
installer-in-use = { $file } kullanımda: { $name } ya da konsol penceresi açık.
installer-in-use-retry = Kapatın, sonra Yeniden Dene’ye tıklayın; İptal hiçbir şeyi değiştirmez.
installer-in-use-refused = { $file } kullanımda: hiçbir şey değiştirilmedi
installer-no-marker = { $folder } klasöründe onu adlandıran bir { $marker } yok, bu yüzden oradaki hiçbir şeyin { $name } uygulamasına ait olduğu bilinmiyor: hiçbir şey kaldırılmadı.
installer-folder-gone = { $folder } artık yok: kısayolları ve girdisi kaldırılıyor.
installer-not-removed = { $file } kaldırılamadı
installer-for-you = yalnızca siz
installer-for-everyone = herkes
installer-removing = { $whom } için { $name }, { $folder } klasöründen kaldırılıyor
installer-remove-failed = { $whom } için { $name }, { $folder } klasöründen kaldırılamadı: { $why }
installer-other-mode-silent = { $name }, { $whom } için { $other } klasörüne kurulu: /ReplaceOther önce onu kaldırır. Hiçbir şey değiştirilmedi.
installer-newer-silent = { $name } { $installed } kurulu ve { $version } sürümünden daha yeni: /AllowOlder bunu onun üzerine kurar. Hiçbir şey değiştirilmedi.
installer-other-mode = { $name } zaten { $whom } için { $other } klasörüne kurulu. Tek bir kurulum yeterli: önce o kaldırılsın mı?
installer-other-mode-no = Hayır hiçbir şeyi değiştirmez: bunun yerine { $whom } için kurmak üzere Geri’ye tıklayın.
installer-newer = { $name } { $installed } kurulu ve bu { $version } sürümünden daha yeni. { $version } onun üzerine kurulsun mu?
installer-same-names = { $folder } klasöründe { $files } var ama { $name } kurulumu yok (onu adlandıran bir { $marker } yok): { $name } sizin hiçbir dosyanızın üzerine yazmaz, bu yüzden hiçbir şey değiştirilmedi. Başka bir klasör seçin ya da bu dosyaları taşıyın.
installer-occupied = { $folder } klasöründe zaten başka dosyalar var. { $name } için boş ya da yeni bir klasör seçin.
installer-not-whole = { $folder } tam bir yol değil: sürücüsüyle birlikte bir klasör seçin, örneğin C:\Tools\{ $name }.
installer-no-drive = { $folder } kullanılamıyor: { $drive } sürücüsü yok.
installer-too-long = { $folder } { $length } karakter uzunluğunda: { $name } ve kaldırıcısı yalnızca en çok { $max } karakterlik bir klasörden başlar. Daha kısa bir klasör seçin.
installer-percent = { $folder } içinde birden fazla % var ve Windows komut satırı bunu değişken olarak okur. En çok bir tane içeren bir klasör seçin.
installer-is-file = { $folder } oluşturulamıyor: { $part } bir dosya.
installer-not-writable = { $folder } kullanılamıyor: { $part } içine yazılamıyor.
installer-foreign-link = { $shortcut } sizin bir kısayolunuz, { $name } uygulamasının değil ve { $name } sizin hiçbir dosyanızın üzerine yazmaz: hiçbir şey değiştirilmedi. Adını değiştirin ya da kaldırın, sonra yeniden kurun.
installer-own-folder = { $chosen } klasöründe zaten { $name } uygulamasının dokunmadığı başka dosyalar var: kendine ait bir klasöre gider, { $folder }.
installer-own-folder-next = Devam etmek için Kur’a tıklayın ya da başka bir klasör seçin.
installer-move = { $name }, { $old } klasörüne kurulu. { $folder } klasörüne taşınsın mı?
installer-move-no = Hayır hiçbir şeyi değiştirmez: orada kalması için { $old } klasörünü seçin.
installer-desktop-kept = { $shortcut } sizin bir kısayolunuz ve { $name } onu olduğu gibi bırakır: masaüstü kısayolu oluşturulmadı.
installer-moving = { $name }, { $folder } klasöründen { $to } klasörüne taşınıyor
installer-un-not-installed = { $folder }, { $name } uygulamasının kurulu olduğu bir klasör değil: hiçbir şey kaldırılmadı.
installer-un-in-place = Kaldırıcı, oradan çalışırken (_?=) kendi dosyasını { $folder } klasöründen kaldıramaz: bunun yerine Uygulamalar ve özellikler’deki { $name } girdisinin QuietUninstallString komutunu çalıştırın. Hiçbir şey kaldırılmadı.
installer-un-no-marker = { $folder }, { $name } uygulamasının kurulu olduğu bir klasör değil (onu adlandıran bir { $marker } içermiyor): hiçbir şey kaldırılmadı.

## Words and smaller misses
refused-starts = starts={ $text } reddedildi: yalnızca starts={ $starts } gösterilir, resmin yanında bir sonraki başlangıç.
said-sweep = Tarama r = { $from } değerinden r = { $to } değerine gidiyor.
said-swept = Tarama r = { $r } değerinde durdu.
said-r = r = { $r } çizildi.
said-play = Oynatma t = { $t } anından başlıyor.

## Numbers
tab-numbers = Sayılar
numbers-ready = r = { $r } için sayılar hazır.
numbers-lyapunov = { $time } süre boyunca Lyapunov üstelleri: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Yakın iki başlangıç birbirinden ayrılır: aralarındaki uzaklık her { $doubling } zaman biriminde iki katına çıkar.
numbers-no-doubling = Yakın başlangıçlar arasındaki hiçbir uzaklık büyümez: λ1 sıfırdan büyük değil.
numbers-dimension = Kaplan-Yorke boyutu: { $dimension }.
numbers-origin = başlangıç noktası
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Sabit nokta { $name } ({ $x }; { $y }; { $z }): özdeğerler { $values }; { $stability }.
numbers-stable = kararlı
numbers-unstable = kararsız
numbers-running =
    .aria-label = λ1'in süren tahmini, hesaplandığında
numbers-running-time = zaman
numbers-running-plot = { $time } süre boyunca λ1'in süren tahmini: bir zaman biriminden sonra { $first }, sonunda { $last }, { $lo } ile { $hi } arasında.
numbers-diagram =
    .aria-label = Yörünge diyagramı, r'ye karşı z'nin maksimumları: çizmek için bir r seçin
numbers-diagram-value = r = { $r }
numbers-diagram-filling = Yörünge diyagramı hesaplanıyor: { $count } r değerinden { $done } tanesi.
numbers-diagram-said = Yörünge diyagramı: { $rlo } ile { $rhi } arasındaki { $count } r değeri için z'nin maksimumları, z { $lo } ile { $hi } arasında. Şimdi çizilen r'ye en yakın r = { $r } değerinde z'nin { $maxima } maksimumu var.

## Record where the browser makes no video
record-video-none = video olarak (bu tarayıcı oluşturamıyor)
record-no-video-here = Bu tarayıcı video oluşturamıyor, bu yüzden Kaydet bir GIF yapar.

## layout
tabs =
    .aria-label = Görevler
tab-view = Görünüm
tab-r = r
tab-time = Zaman
tab-compare = Karşılaştır
tab-sound = Ses
tab-share = Paylaş
tab-language = Dil

## plots and lesson pace

speed-2 = saniyede 2 zaman birimi
sweep-speed = Tarama hızı
sweep-speed-1 = saniyede 1 r
sweep-speed-5 = saniyede 5 r
sweep-speed-10 = saniyede 10 r
sweep-speed-fast = çizildiği kadar hızlı
plot-series-title = Zamana göre { $name }
plot-whole-title = Tüm yörünge
plot-this-start = bu başlangıç noktası
plot-next-start = sonraki başlangıç noktası
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; sonraki başlangıç noktası: { $name } = { $w }
plot-map-title = z'nin maksimumlarının haritası
plot-map-x = z maksimumu n
plot-map-y = z maksimumu n + 1
plot-map-at = z maksimumu n = { $a }, z maksimumu n + 1 = { $b }
plot-distance-title = İki başlangıç noktasının yörüngeleri arasındaki uzaklık
plot-distance-y = uzaklık
plot-distance-at = t = { $t }, uzaklık = { $d }
