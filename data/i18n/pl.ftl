## Desktops and installer

desktop-name = Atraktor Lorenza
desktop-generic-name = Przeglądarka chaosu
desktop-comment = Rysuje orbitę równań Lorenza i obraca ją klawiszami strzałek
desktop-keywords = chaos;atraktor;motyl;równania różniczkowe;
metainfo-about = Dla danej wartości parametru r lorenz całkuje równania Lorenza i rysuje 30000 punktów orbity jako barwną linię, wraz z osiami, w rzucie równoległym, który klawisze strzałek obracają o jeden stopień naraz. R rysuje nową orbitę z lekko przesuniętego początku.
metainfo-plotter = Każdy piksel stawia własny kreślarz linii programu, więc ta sama orbita daje ten sam obraz na każdym komputerze. Od r = 19.99, gdzie orbita osiada w punkcie stałym, przez własne 28 Lorenza i jego motyla, po cykle okresowe w pobliżu 150, pokazuje, jak układ zmienia się wraz z r:
metainfo-terminal = Uruchamia się w terminalu, który pyta o r.
metainfo-caption-window = Motyl przy r = 28, w widoku początkowym
metainfo-caption-r28-edge = Oba skrzydła obok siebie, obrócone klawiszami strzałek
metainfo-caption-r99-96 = Okno okresowe: jeden zamknięty cykl przy r = 99.96
metainfo-preset-19-99 = osiada w punkcie stałym pośrodku jednego skrzydła
metainfo-preset-24-74 = pojawia się chaos: orbita już nie osiada i wypełnia oba skrzydła
metainfo-preset-28 = wartość samego Lorenza: motyl, chaotyczny, nigdy się nie powtarza
metainfo-preset-99-96 = okno okresowe: jeden zamknięty cykl, raz wokół jednego skrzydła i dwa razy wokół drugiego
metainfo-preset-150 = symetryczny cykl z dwiema pętlami po każdej stronie

installer-welcome = Ten program instaluje { $name } { $version }, interaktywną przeglądarkę atraktora Lorenza, tylko dla Ciebie lub dla wszystkich użytkowników tego komputera.
installer-welcome-next = Kliknij Dalej, aby kontynuować.
installer-mode-top = Wybierz, czy chcesz zainstalować { $name } tylko dla siebie, czy dla wszystkich użytkowników tego komputera.
installer-all-users = Zainstaluj dla &wszystkich użytkowników tego komputera
installer-current-user = Zainstaluj tylko dla &mnie
installer-run = Uruchom { $name }
installer-desktop-shortcut = Utwórz skrót na &pulpicie
installer-usage = Użycie
installer-usage-folder = folder
installer-switch-silent = cicho: stan 0 po instalacji, 2 gdy nic nie zmieniono
installer-switch-current-user = tylko dla Ciebie, w Twoim własnym folderze programów
installer-switch-all-users = dla wszystkich, w Program Files (jako administrator)
installer-switch-replace-other = cicho: najpierw usuń { $name } zainstalowany dla drugiego wyboru
installer-switch-allow-older = cicho: zainstaluj na nowszej wersji
installer-switch-folder = folder: na końcu wiersza, bez cudzysłowów
installer-switch-help = ten tekst
installer-un-switch-silent = cicho: stan 0 po usunięciu, 2 gdy nic nie zmieniono
installer-un-switch-mode = instalacja tylko dla Ciebie; /AllUsers: dla wszystkich
installer-un-deployment = Narzędzia wdrożeniowe uruchamiają QuietUninstallString wpisu w Aplikacje i funkcje, który czeka na dezinstalację i zwraca jej stan.
installer-busy = Działa inny instalator lub deinstalator { $name }: nic nie zmieniono. Spróbuj ponownie, gdy się zakończy.
installer-not-switch = { $switch } nie jest przełącznikiem tego programu: nic nie zmieniono.
installer-both-modes = /CurrentUser i /AllUsers żądają obu naraz: podaj jeden z nich. Nic nie zmieniono.
installer-folder-last = /D= musi być na końcu: to, co po nim następuje, jest odczytywane jako folder, { $given }. Nic nie zmieniono.
installer-in-use = { $file } jest w użyciu: { $name } lub jego okno konsoli jest otwarte.
installer-in-use-retry = Zamknij je, a potem kliknij Ponów; Anuluj niczego nie zmienia.
installer-in-use-refused = { $file } jest w użyciu: nic nie zmieniono
installer-no-marker = { $folder } nie zawiera pliku { $marker }, który by go wskazywał, więc nic w nim nie jest znane jako należące do { $name }: nic nie usunięto.
installer-folder-gone = { $folder } już nie istnieje: jego skróty i wpis zostają usunięte.
installer-not-removed = Nie udało się usunąć { $file }
installer-for-you = tylko Ciebie
installer-for-everyone = wszystkich użytkowników
installer-removing = Usuwanie { $name } dla: { $whom } z { $folder }
installer-remove-failed = Nie udało się usunąć { $name } dla: { $whom } z { $folder }: { $why }
installer-other-mode-silent = { $name } jest zainstalowany dla: { $whom } w { $other }: /ReplaceOther najpierw go usuwa. Nic nie zmieniono.
installer-newer-silent = Zainstalowany jest { $name } { $installed }, nowszy niż { $version }: /AllowOlder instaluje tę wersję na nim. Nic nie zmieniono.
installer-other-mode = { $name } jest już zainstalowany dla: { $whom }, w { $other }. Jedna instalacja wystarczy: czy najpierw ją usunąć?
installer-other-mode-no = Nie niczego nie zmienia: kliknij Wstecz, aby zamiast tego zainstalować dla: { $whom }.
installer-newer = Zainstalowany jest { $name } { $installed }, nowszy niż ta wersja { $version }. Zainstalować { $version } na nim?
installer-same-names = { $folder } zawiera { $files }, ale żadnej instalacji { $name } (brak pliku { $marker }, który by go wskazywał): { $name } nie nadpisuje żadnego Twojego pliku, więc nic nie zmieniono. Wybierz inny folder albo przenieś te pliki.
installer-occupied = { $folder } zawiera już inne pliki. Wybierz pusty lub nowy folder dla { $name }.
installer-not-whole = { $folder } nie jest pełną ścieżką: wybierz folder wraz z dyskiem, na przykład C:\Tools\{ $name }.
installer-no-drive = Nie można użyć { $folder }: nie ma dysku { $drive }.
installer-too-long = { $folder } ma { $length } znaków: { $name } i jego deinstalator uruchamiają się tylko z folderu o długości najwyżej { $max }. Wybierz krótszy.
installer-percent = { $folder } zawiera więcej niż jeden znak %, który wiersz poleceń Windows odczytuje jako zmienną. Wybierz folder z najwyżej jednym.
installer-is-file = Nie można utworzyć { $folder }: { $part } jest plikiem.
installer-not-writable = Nie można użyć { $folder }: w { $part } nie można zapisywać.
installer-foreign-link = { $shortcut } to Twój skrót, nie skrót { $name }, a { $name } nie nadpisuje żadnego Twojego pliku: nic nie zmieniono. Zmień jego nazwę lub go usuń, a potem zainstaluj ponownie.
installer-own-folder = { $chosen } zawiera już inne pliki, których { $name } nie rusza: trafia do własnego folderu, { $folder }.
installer-own-folder-next = Kliknij Zainstaluj, aby kontynuować, albo wybierz inny folder.
installer-move = { $name } jest zainstalowany w { $old }. Przenieść go do { $folder }?
installer-move-no = Nie niczego nie zmienia: wybierz { $old }, aby go tam zostawić.
installer-desktop-kept = { $shortcut } to Twój skrót, który { $name } zostawia bez zmian: nie utworzono skrótu na pulpicie.
installer-moving = Przenoszenie { $name } z { $folder } do { $to }
installer-un-not-installed = { $folder } nie jest folderem, w którym zainstalowano { $name }: nic nie usunięto.
installer-un-in-place = Deinstalator nie może usunąć własnego pliku z { $folder }, gdy jest stamtąd uruchomiony (_?=): zamiast tego uruchom QuietUninstallString wpisu { $name } w Aplikacje i funkcje. Nic nie usunięto.
installer-un-no-marker = { $folder } nie jest folderem, w którym zainstalowano { $name } (nie zawiera pliku { $marker }, który by go wskazywał): nic nie usunięto.
