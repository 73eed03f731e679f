## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: atraktor Lorenza
language = Język
view-link = Otwórz ten widok w nowej karcie
screen =
    .aria-label = Orbita atraktora Lorenza; można ją obracać klawiszami strzałek lub przeciągając po niej
leave =
    .aria-label = Zamknij pełny ekran
fold =
    .aria-label = Ukryj podpis

## The buttons beside the picture

button-left = W lewo
    .aria-label = Obróć w lewo
button-right = W prawo
    .aria-label = Obróć w prawo
button-up = W górę
    .aria-label = Pochyl w górę
button-down = W dół
    .aria-label = Pochyl w dół
button-new = R
    .aria-label = Nowa orbita (R)
button-start-view = Widok początkowy
    .aria-label = Wróć do widoku początkowego
button-end = Zakończ
    .aria-label = Zakończ
button-full = Pełny ekran
    .aria-label = Pełny ekran
button-save = Zapisz obraz
    .aria-label = Zapisz obraz

## A button that cannot turn further

limit-up = W górę: osiągnięto granicę, widok z boku (elewacja 0)
limit-down = W dół: osiągnięto granicę, widok z góry wzdłuż osi z (elewacja { $el })
limit-left = W lewo: osiągnięto granicę (azymut { $az })
limit-right = W prawo: osiągnięto granicę (azymut { $az })

## r, the presets, and their refusals

lesson =
    .aria-label = r i link do obrazu
draw = Rysuj
r-slide =
    .aria-label = r, od { $rlo } do { $rhi }
refused-r = Odrzucono r = { $r }: r może wynosić od { $rlo } do { $rhi }.
refused-r-empty = Odrzucono puste r: r może wynosić od { $rlo } do { $rhi }.
refused-r-second = Odrzucono r = { $r } dla drugiego obrazu: r może wynosić od { $rlo } do { $rhi }.
refused-r-second-none = Nie podano r dla drugiego obrazu: r może wynosić od { $rlo } do { $rhi }.
refused-r-sweep = Odrzucono r = { $r } dla przemiatania: r może wynosić od { $rlo } do { $rhi }.
refused-r-sweep-empty = Odrzucono puste r dla przemiatania: r może wynosić od { $rlo } do { $rhi }.
read-as = „{ $word }” odczytano jako { $r }
preset-19-99 = orbita zbiega do punktu stałego w środku jednego ze skrzydeł
preset-24-74 = pojawia się chaos: orbita już się nie stabilizuje i wypełnia oba skrzydła
preset-28 = wartość wybrana przez samego Lorenza: motyl, chaotyczny, nigdy się nie powtarza
preset-99-96 = okno okresowe: jeden cykl zamknięty, raz wokół jednego skrzydła i dwa razy wokół drugiego
preset-150 = cykl symetryczny z dwiema pętlami po każdej stronie

## The address

refused-az = Odrzucono az={ $text }: azymut to całkowita liczba stopni od { $min } do { $max }.
refused-el = Odrzucono el={ $text }: elewacja to całkowita liczba stopni od { $min } do { $max }.
refused-t = Odrzucono t={ $text }: punkt początkowy to całkowita liczba sekund od 0 do { $max }.
refused-n = Odrzucono n={ $text }: liczba nowych orbit to liczba całkowita od 0 do { $max }.
many-orbits = Rysowanie orbity po { $n } nowych orbitach od punktu początkowego: to chwilę potrwa.

## Sweep

sweep-from = Przemiataj r od
sweep-to = do
sweep = Przemiataj
sweep-stop = Zatrzymaj

## Play

play = Odtwórz
pause = Pauza
play-at =
    .aria-label = Czas wzdłuż orbity
play-time = t = { $t }
play-speed = Prędkość
speed-1 = 1 jednostka czasu na sekundę
speed-5 = 5 jednostek czasu na sekundę
speed-whole = cała orbita w 3 s
played-whole = Narysowano całą orbitę: { $span } { $span ->
        [one] jednostka
        [few] jednostki
       *[many] jednostek
    } czasu.
played-negative = Orbita jest narysowana do t = { $t }; jej najnowszy punkt leży na skrzydle, na którym x jest ujemne.
played-positive = Orbita jest narysowana do t = { $t }; jej najnowszy punkt leży na skrzydle, na którym x jest dodatnie.

## Record: Play or a Sweep as a video or a GIF

record = Nagraj
record-cancel = Anuluj
record-of =
    .aria-label = Co nagrać
record-play = to, co pokazuje Odtwórz
record-sweep = przebieg
record-as =
    .aria-label = Plik do utworzenia
record-video = jako wideo
record-gif = jako GIF
record-done =
    .aria-label = Postęp nagrywania
record-made = Nagrano klatek: { $frames }.
record-cancelled = Nagrywanie anulowane: nie utworzono pliku.
record-no-video = Ta przeglądarka nie może tu utworzyć wideo, więc wybrano GIF: naciśnij ponownie Nagraj.

## Two starts, and the plots

parting =
    .aria-label = Jak rozbiegają się orbity z dwóch punktów początkowych
parting-never = Dwa punkty początkowe: w chwili t = 0 odległość między orbitami wynosi { $first }; w ciągu { $span } { $span ->
        [one] zapisanej jednostki
       *[other] zapisanych jednostek
    } czasu nigdy nie oddalają się od siebie o więcej niż { $apart }.
parting-at = Dwa punkty początkowe: w chwili t = 0 odległość między orbitami wynosi { $first }; po raz pierwszy oddalają się od siebie o więcej niż { $apart } w chwili t = { $t }.
distance-plot = Odległość między dwiema orbitami w funkcji czasu, w skali logarytmicznej od { $lo } do { $hi }, z linią na poziomie { $apart }
plots =
    .aria-label = Orbita w czasie i mapa jej maksimów
series-of = W funkcji czasu
series-plot = { $name } w funkcji czasu, w ciągu { $span } { $span ->
        [one] jednostki
       *[other] jednostek
    } czasu: od { $lo } do { $hi }
series-plot-two = { $name } w funkcji czasu, w ciągu { $span } { $span ->
        [one] jednostki
       *[other] jednostek
    } czasu: od { $lo } do { $hi }; razem z nim, kropkami, przebieg dla następnego punktu początkowego
map-plot = Mapa maksimów z: liczba punktów { $points }, każde maksimum względem poprzedniego, od { $lo } do { $hi }
map-plot-none = Mapa maksimów z: orbita ma za mało maksimów na choćby jeden punkt

## Compare

r2-now = Porównaj z r
compare = Porównaj
two-starts = Dwa punkty początkowe
compare-off = Jeden obraz
picture-r = r = { $r }
picture-r-link = r = { $r }, punkt początkowy z linku
twin-r-next = r = { $r }, następny punkt początkowy
twin-title = Orbita dla r = { $r }, obracana razem z tą obok

## What the picture shows, in words

caption = r = { $r }, azymut { $az }°, elewacja { $el }°
caption-compare = r = { $r } i r = { $r2 }, azymut { $az }°, elewacja { $el }°
caption-starts = r = { $r } z dwóch punktów początkowych, n i n + 1, azymut { $az }°, elewacja { $el }°
described = r = { $r }, widok przy azymucie { $az }° i elewacji { $el }°. { $words }
turned = Obrócono do azymutu { $az }°, elewacji { $el }°.
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = Orbita zbiega do punktu stałego w pobliżu { $near } i już w nim pozostaje.
orbit-settles-after = Orbita zmienia skrzydło { $switches ->
        [one] { $switches } raz
       *[other] { $switches } razy
    }, po czym zbiega do punktu stałego w pobliżu { $near } i już w nim pozostaje.
orbit-spirals = Orbita zbliża się po spirali do punktu stałego w pobliżu { $near }.
orbit-spirals-after = Orbita zmienia skrzydło { $switches ->
        [one] { $switches } raz
       *[other] { $switches } razy
    }, po czym zbliża się po spirali do punktu stałego w pobliżu { $near }.
orbit-cycle-each = Orbita zamyka się w cykl okresowy, który okrąża każde skrzydło { $times ->
        [1] raz
        [2] dwa razy
        [3] trzy razy
        [4] cztery razy
       *[other] { $times } razy
    } i jest przebiegany wciąż od nowa.
orbit-cycle-one = Orbita zamyka się w cykl okresowy, który okrąża jedno skrzydło { $times ->
        [1] raz
        [2] dwa razy
        [3] trzy razy
        [4] cztery razy
       *[other] { $times } razy
    } i jest przebiegany wciąż od nowa.
orbit-cycle-both = Orbita zamyka się w cykl okresowy, który okrąża jedno skrzydło { $fewer ->
        [1] raz
        [2] dwa razy
        [3] trzy razy
        [4] cztery razy
       *[other] { $fewer } razy
    }, a drugie { $more ->
        [1] raz
        [2] dwa razy
        [3] trzy razy
        [4] cztery razy
       *[other] { $more } razy
    } i jest przebiegany wciąż od nowa.
orbit-chaos = W ciągu { $n } zapisanych kroków orbita się nie powtarza: jest chaotyczna i zmienia skrzydło { $switches ->
        [one] { $switches } raz
       *[other] { $switches } razy
    }, średnio co { $every } jednostki czasu.
orbit-chaos-never = W ciągu { $n } zapisanych kroków orbita się nie powtarza: jest chaotyczna i zmienia skrzydło 0 razy.

## Share, embed, save

share = Udostępnij
share-copied = Skopiowano link: { $url }
share-copy = Skopiuj ten link: { $url }
embed = Osadź
embed-code = Aby pokazać ten widok na stronie kursu, wklej do niej ten kod:
embed-copy = Kopiuj
embed-copied = Skopiowano kod do osadzenia.
embed-selected = Kod do osadzenia jest zaznaczony: skopiuj go za pomocą przeglądarki.
embed-title = lorenz: atraktor Lorenza
save-data = Zapisz dane
    .aria-label = Zapisz dane: punkty orbity i maksima z w formacie CSV
saved-title = lorenz: { $caption }
no-download = Jeśli nic nie zostało zapisane, ta ramka nie pozwala na pobieranie plików: otwórz ten widok w nowej karcie, korzystając z linku poniżej.
no-full-screen = Ta ramka nie pozwala na pełny ekran: otwórz ten widok w nowej karcie, korzystając z linku poniżej.

## The app, and the program's end

update-ready = Nowa wersja jest gotowa.
update-now = Odśwież
ended = lorenz zakończył działanie.
ended-status = lorenz zakończył działanie (status { $status })
not-started = lorenz się nie uruchomił.
cannot-start-policy = lorenz nie może się tu uruchomić: witryna, która udostępnia tę stronę, nie zezwala na WebAssembly, które oblicza obraz (jej Content-Security-Policy musi zawierać 'wasm-unsafe-eval' w script-src).
could-not-start = Nie udało się uruchomić programu lorenz: { $what }
again = Zacznij od nowa
another = Inne r

## The help under the picture. <code> marks what is typed as it stands.

help-what = Co to jest
help-intro = Orbita równań Lorenza dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: 30 000 punktów po odrzuceniu stanu przejściowego, narysowanych jako jedna kolorowa linia wraz z osiami. r może wynosić od { $rlo } do { $rhi }, a najciekawszy jest przedział od 24,74 do 145: poniżej niego orbita zbiega do punktu stałego, powyżej — do cyklu zamkniętego. Podaj r w polu (przecinek dziesiętny jest odczytywany jako kropka: 99,96 to 99.96) albo w adresie razem z widokiem: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (azymut od −{ $phmax } do { $phmax } i elewacja od 0 do { $thmax }, w pełnych stopniach); adres podąża za widokiem i zachowuje punkt początkowy (<code>t</code>, sekundę zegara, oraz <code>n</code>, liczbę nowych orbit od tamtej chwili), więc link rysuje tę samą orbitę dla każdego. W trakcie działania programu r można zmienić obok obrazu albo porównać z innym r, obraz obok obrazu.
help-touch = Dotyk
help-touch-drag = Przeciągnij palcem po obrazie, aby go obrócić: ruch w bok działa jak W lewo i W prawo, ruch w górę i w dół jak W górę i W dół, o jeden stopień na każde 4 px drogi palca
help-touch-buttons = Przyciski: W lewo i W prawo obracają obraz, W górę i W dół go pochylają, R rysuje nową orbitę, Zakończ kończy program (potem Zacznij od nowa przywraca obraz, a Inne r prosi o podanie r)
help-touch-full = Pełny ekran pokazuje sam obraz; × w rogu zamyka ten tryb. Zapisz obraz zapisuje go jako PNG
help-keys = Klawisze (najpierw kliknij obraz)
help-keys-turn = W lewo, W prawo: obrót widoku o jeden stopień wokół osi z (azymut od −{ $phmax } do { $phmax })
help-keys-tilt = W górę, W dół: pochylenie o jeden stopień, w stronę widoku z boku albo widoku z góry wzdłuż osi z
help-keys-new = R lub r: nowa orbita z lekko przesuniętego punktu początkowego
help-keys-end = Esc, Q lub q: zakończenie programu (w trybie pełnoekranowym Esc zamyka pełny ekran)
help-keys-drag = Można też przeciągać obraz myszą: jeden stopień na każde 4 px, w kierunkach wskazywanych przez strzałki
help-keys-buttons = Przyciski działają tak samo; Zakończ kończy program, Pełny ekran pokazuje sam obraz, a Zapisz obraz zapisuje go jako PNG.
help-offline = Po otwarciu strona działa offline, a przeglądarka może zainstalować ją jako aplikację (Dodaj do ekranu głównego lub Zainstaluj).
app-description = Orbita równań Lorenza, motyl chaosu, dla podanego r, obracana klawiszami, przyciskami lub palcem; działa offline.
page-description = lorenz rysuje orbitę równań Lorenza, motyla chaosu, dla podanego r i obraca ją za pomocą klawiszy lub palca. Po otwarciu działa offline.

## Listen: the orbit as sound

listen = Słuchaj
listen-pause = Pauza
listen-at =
    .aria-label = Słyszany punkt orbity; klawisze strzałek przesuwają go wzdłuż niej
listen-speed = Prędkość odsłuchu
listen-speed-slow = 100 kroków na sekundę
listen-speed-normal = 1000 kroków na sekundę
listen-speed-fast = 5000 kroków na sekundę
listen-volume = Głośność
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = Ta przeglądarka nie może odtwarzać dźwięku.
help-listen = Słuchaj odtwarza orbitę jako dźwięk: wysokość tonu podąża za z, położenie między lewym a prawym kanałem za x, a kliknięcie oznacza każdą zmianę skrzydła. L na obrazie włącza i wyłącza dźwięk; na suwaku klawisze strzałek przesuwają punkt wzdłuż orbity.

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

## Words and smaller misses
refused-starts = Odrzucono starts={ $text }: pokazywane jest tylko starts={ $starts }, następny punkt początkowy obok obrazu.
said-sweep = Przemiatanie biegnie od r = { $from } do r = { $to }.
said-swept = Przemiatanie zatrzymało się przy r = { $r }.
said-r = Narysowano r = { $r }.
said-play = Odtwarzanie od t = { $t }.

## Numbers
tab-numbers = Liczby
numbers-ready = Liczby dla r = { $r } są gotowe.
numbers-lyapunov = Wykładniki Lapunowa w czasie { $time }: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Dwa bliskie starty się rozchodzą: odległość między nimi podwaja się co { $doubling } jednostki czasu.
numbers-no-doubling = Żadna odległość między bliskimi startami nie rośnie: λ1 nie jest większe od zera.
numbers-dimension = Wymiar Kaplana–Yorke’a: { $dimension }.
numbers-origin = początek układu
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Punkt stały { $name } ({ $x }; { $y }; { $z }): wartości własne { $values }; { $stability }.
numbers-stable = stabilny
numbers-unstable = niestabilny
numbers-running =
    .aria-label = Bieżące oszacowanie λ1, gdy zostanie obliczone
numbers-running-time = czas
numbers-running-plot = Bieżące oszacowanie λ1 w czasie { $time }: { $first } po jednej jednostce czasu, { $last } na końcu, między { $lo } a { $hi }.
numbers-diagram =
    .aria-label = Diagram orbit, maksima z względem r: wybierz r, aby je narysować
numbers-diagram-value = r = { $r }
numbers-diagram-filling = Diagram orbit jest obliczany: { $done } z { $count } wartości r.
numbers-diagram-said = Diagram orbit: maksima z dla { $count } wartości r od { $rlo } do { $rhi }, z od { $lo } do { $hi }. Przy r = { $r }, najbliższym r rysowanemu teraz, liczba maksimów z: { $maxima }.

## Record where the browser makes no video
record-video-none = jako wideo (ta przeglądarka nie może go utworzyć)
record-no-video-here = Ta przeglądarka nie może utworzyć wideo, więc Nagraj tworzy GIF.

## layout
tabs =
    .aria-label = Zadania
tab-view = Widok
tab-r = r
tab-time = Czas
tab-compare = Porównanie
tab-sound = Dźwięk
tab-share = Udostępnij
tab-language = Język

## plots and lesson pace

speed-2 = 2 jednostki czasu na sekundę
sweep-speed = Szybkość przemiatania
sweep-speed-1 = 1 r na sekundę
sweep-speed-5 = 5 r na sekundę
sweep-speed-10 = 10 r na sekundę
sweep-speed-fast = tak szybko, jak rysuje
plot-series-title = { $name } w funkcji czasu
plot-whole-title = Cała orbita
plot-this-start = ten punkt początkowy
plot-next-start = następny punkt początkowy
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; następny punkt początkowy: { $name } = { $w }
plot-map-title = Mapa maksimów z
plot-map-x = maksimum n z
plot-map-y = maksimum n + 1 z
plot-map-at = maksimum n z = { $a }, maksimum n + 1 z = { $b }
plot-distance-title = Odległość między orbitami z dwóch punktów początkowych
plot-distance-y = odległość
plot-distance-at = t = { $t }, odległość = { $d }
