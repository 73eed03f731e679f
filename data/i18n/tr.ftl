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
metainfo-preset-19-99 = bir kanadın ortasındaki sabit noktaya oturur
metainfo-preset-24-74 = kaos başlar: yörünge artık oturmaz ve iki kanadı da doldurur
metainfo-preset-28 = Lorenz’in kendi değeri: kelebek, kaotik, hiç tekrarlanmayan
metainfo-preset-99-96 = periyodik bir pencere: bir kanadın çevresinde bir, ötekinin çevresinde iki kez dönen tek bir kapalı döngü
metainfo-preset-150 = her iki yanda iki ilmekli simetrik bir döngü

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
