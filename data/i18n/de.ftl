## Die Seite. Englisch ist die Quelle jeder Meldung; der Katalog einer anderen
## Sprache hat dieselben Meldungen mit denselben Variablen. Die eigenen Texte
## des Programms (seine Eingabeaufforderung, Ablehnung, Tastenhilfe und sein
## Titel) stehen nicht hier: sie bleiben die des Programms. Zahlen kommen so an,
## wie die Sprache der Seite sie schreibt.
## r, x, y, z, t, n, az und el sind die Namen des Programms und bleiben, wie sie sind.

heading = lorenz: der Lorenz-Attraktor
language = Sprache
view-link = Diese Ansicht in einem neuen Tab öffnen
screen =
    .aria-label = Eine Bahn des Lorenz-Attraktors; die Pfeiltasten oder Ziehen darüber drehen sie
leave =
    .aria-label = Vollbild verlassen
fold =
    .aria-label = Bildunterschrift ausblenden

## Die Schaltflächen neben dem Bild

button-left = Links
    .aria-label = Nach links drehen
button-right = Rechts
    .aria-label = Nach rechts drehen
button-up = Hoch
    .aria-label = Nach oben kippen
button-down = Runter
    .aria-label = Nach unten kippen
button-new = R
    .aria-label = Neue Bahn (R)
button-start-view = Startansicht
    .aria-label = Zurück zur Startansicht
button-end = Beenden
    .aria-label = Beenden
button-full = Vollbild
    .aria-label = Vollbild
button-save = Bild speichern
    .aria-label = Bild speichern

## Eine Schaltfläche, die nicht weiter drehen kann

limit-up = Hoch: Grenze erreicht, Blick genau von der Seite (Elevation 0)
limit-down = Runter: Grenze erreicht, Blick entlang der z-Achse nach unten (Elevation { $el })
limit-left = Links: Grenze erreicht (Azimut { $az })
limit-right = Rechts: Grenze erreicht (Azimut { $az })

## r, die Voreinstellungen und ihre Ablehnungen

lesson =
    .aria-label = r und der Link zum Bild
draw = Zeichnen
r-slide =
    .aria-label = r, von { $rlo } bis { $rhi }
refused-r = r = { $r } wird abgelehnt: r ist von { $rlo } bis { $rhi } zulässig.
refused-r-empty = Ein leeres r wird abgelehnt: r ist von { $rlo } bis { $rhi } zulässig.
refused-r-second = r = { $r } wird für das zweite Bild abgelehnt: r ist von { $rlo } bis { $rhi } zulässig.
refused-r-second-none = Für das zweite Bild ist kein r angegeben: r ist von { $rlo } bis { $rhi } zulässig.
refused-r-sweep = r = { $r } wird für den Durchlauf abgelehnt: r ist von { $rlo } bis { $rhi } zulässig.
refused-r-sweep-empty = Ein leeres r wird für den Durchlauf abgelehnt: r ist von { $rlo } bis { $rhi } zulässig.
read-as = „{ $word }“ gelesen als { $r }
preset-19-99 = läuft in den Fixpunkt in der Mitte eines Flügels
preset-24-74 = das Chaos setzt ein: die Bahn kommt nicht mehr zur Ruhe und füllt beide Flügel
preset-28 = Lorenz’ eigener Wert: der Schmetterling, chaotisch, ohne sich je zu wiederholen
preset-99-96 = ein periodisches Fenster: ein geschlossener Zyklus, einmal um den einen Flügel und zweimal um den anderen
preset-150 = ein symmetrischer Zyklus mit zwei Schleifen auf jeder Seite

## Die Adresse

refused-az = az={ $text } wird abgelehnt: der Azimut ist eine ganze Gradzahl von { $min } bis { $max }.
refused-el = el={ $text } wird abgelehnt: die Elevation ist eine ganze Gradzahl von { $min } bis { $max }.
refused-t = t={ $text } wird abgelehnt: der Start ist eine ganze Sekundenzahl von 0 bis { $max }.
refused-n = n={ $text } wird abgelehnt: die Anzahl neuer Bahnen ist eine ganze Zahl von 0 bis { $max }.
many-orbits = Die Bahn wird nach { $n } neuen Bahnen ab dem Start gezeichnet: das dauert eine Weile.

## Durchlauf

sweep-from = r durchlaufen von
sweep-to = bis
sweep = Durchlaufen
sweep-stop = Stopp

## Abspielen

play = Abspielen
pause = Pause
play-at =
    .aria-label = Die Zeit entlang der Bahn
play-time = t = { $t }
play-speed = Geschwindigkeit
speed-1 = 1 Zeiteinheit pro Sekunde
speed-5 = 5 Zeiteinheiten pro Sekunde
speed-whole = die ganze Bahn in 3 s
played-whole = Die ganze Bahn ist gezeichnet: { $span } Zeiteinheiten.
played-negative = Die Bahn ist bis t = { $t } gezeichnet; ihr neuester Punkt liegt auf dem Flügel, auf dem x negativ ist.
played-positive = Die Bahn ist bis t = { $t } gezeichnet; ihr neuester Punkt liegt auf dem Flügel, auf dem x positiv ist.

## Record: Play or a Sweep as a video or a GIF

record = Aufnehmen
record-cancel = Abbrechen
record-of =
    .aria-label = Was aufgenommen wird
record-play = was Abspielen zeigt
record-sweep = den Durchlauf
record-as =
    .aria-label = Die zu erstellende Datei
record-video = als Video
record-gif = als GIF
record-done =
    .aria-label = Wie weit die Aufnahme ist
record-made = Aufgenommen: { $frames } Bilder.
record-cancelled = Aufnahme abgebrochen: Es wurde keine Datei erstellt.
record-no-video = Dieser Browser kann hier kein Video erstellen, daher ist GIF gewählt: Drücken Sie erneut auf Aufnehmen.

## Zwei Startpunkte und die Diagramme

parting =
    .aria-label = Wie zwei Startpunkte auseinanderlaufen
parting-never = Die zwei Startpunkte: bei t = 0 liegen die Bahnen { $first } auseinander; in den { $span } gespeicherten Zeiteinheiten liegen sie nie mehr als { $apart } auseinander.
parting-at = Die zwei Startpunkte: bei t = 0 liegen die Bahnen { $first } auseinander; mehr als { $apart } auseinander liegen sie erstmals bei t = { $t }.
distance-plot = Der Abstand der beiden Bahnen über der Zeit, logarithmisch von { $lo } bis { $hi }, mit einer Linie bei { $apart }
plots =
    .aria-label = Die Bahn über der Zeit und die Abbildung ihrer Maxima
series-of = Über der Zeit
series-plot = { $name } über der Zeit, für { $span } Zeiteinheiten: von { $lo } bis { $hi }
series-plot-two = { $name } über der Zeit, für { $span } Zeiteinheiten: von { $lo } bis { $hi }; die des nächsten Startpunkts gepunktet dazu
map-plot = Die Abbildung der Maxima von z: { $points } Punkte, jedes Maximum gegen das vorige, von { $lo } bis { $hi }
map-plot-none = Die Abbildung der Maxima von z: die Bahn hat zu wenige Maxima für einen Punkt

## Vergleichen

r2-now = Vergleichen mit r
compare = Vergleichen
two-starts = Zwei Startpunkte
compare-off = Ein Bild
picture-r = r = { $r }
picture-r-link = r = { $r }, Startpunkt des Links
twin-r-next = r = { $r }, der nächste Startpunkt
twin-title = Die Bahn bei r = { $r }, gedreht mit der daneben

## Was das Bild zeigt, in Worten

caption = r = { $r }, Azimut { $az }°, Elevation { $el }°
caption-compare = r = { $r } und r = { $r2 }, Azimut { $az }°, Elevation { $el }°
caption-starts = r = { $r } von zwei Startpunkten, n und n + 1, Azimut { $az }°, Elevation { $el }°
described = r = { $r }, gesehen aus Azimut { $az }° und Elevation { $el }°. { $words }
turned = Gedreht auf Azimut { $az }°, Elevation { $el }°.
# $times: wie oft herum; $switches: wie oft die Bahn den Flügel wechselt
orbit-settles = Die Bahn läuft in den Fixpunkt nahe { $near } und bleibt dort.
orbit-settles-after = Die Bahn wechselt { $switches ->
        [one] einmal
       *[other] { $switches }-mal
    } den Flügel, läuft dann in den Fixpunkt nahe { $near } und bleibt dort.
orbit-spirals = Die Bahn läuft spiralförmig auf den Fixpunkt nahe { $near } zu.
orbit-spirals-after = Die Bahn wechselt { $switches ->
        [one] einmal
       *[other] { $switches }-mal
    } den Flügel und läuft dann spiralförmig auf den Fixpunkt nahe { $near } zu.
orbit-cycle-each = Die Bahn schließt sich zu einem periodischen Zyklus, der { $times ->
        [1] einmal
        [2] zweimal
        [3] dreimal
        [4] viermal
       *[other] { $times }-mal
    } um jeden Flügel läuft und immer wieder durchlaufen wird.
orbit-cycle-one = Die Bahn schließt sich zu einem periodischen Zyklus, der { $times ->
        [1] einmal
        [2] zweimal
        [3] dreimal
        [4] viermal
       *[other] { $times }-mal
    } um einen Flügel läuft und immer wieder durchlaufen wird.
orbit-cycle-both = Die Bahn schließt sich zu einem periodischen Zyklus, der { $fewer ->
        [1] einmal
        [2] zweimal
        [3] dreimal
        [4] viermal
       *[other] { $fewer }-mal
    } um den einen Flügel und { $more ->
        [1] einmal
        [2] zweimal
        [3] dreimal
        [4] viermal
       *[other] { $more }-mal
    } um den anderen läuft und immer wieder durchlaufen wird.
orbit-chaos = Die Bahn wiederholt sich in ihren { $n } gespeicherten Schritten nie: sie ist chaotisch und wechselt { $switches ->
        [one] einmal
       *[other] { $switches }-mal
    } den Flügel, etwa alle { $every } Zeiteinheiten.
orbit-chaos-never = Die Bahn wiederholt sich in ihren { $n } gespeicherten Schritten nie: sie ist chaotisch und wechselt 0-mal den Flügel.

## Teilen, einbetten, speichern

share = Teilen
share-copied = Link kopiert: { $url }
share-copy = Diesen Link kopieren: { $url }
embed = Einbetten
embed-code = Um diese Ansicht auf einer Kursseite zu zeigen, diesen Code dort einfügen:
embed-copy = Kopieren
embed-copied = Der Einbettungscode ist kopiert.
embed-selected = Der Einbettungscode ist markiert: bitte mit dem Browser kopieren.
embed-title = lorenz: der Lorenz-Attraktor
save-data = Daten speichern
    .aria-label = Daten speichern: die Punkte der Bahn und die Maxima von z, als CSV
saved-title = lorenz: { $caption }
no-download = Wenn nichts gespeichert wurde, erlaubt dieser Rahmen keine Downloads: diese Ansicht über den Link unten in einem neuen Tab öffnen.
no-full-screen = Dieser Rahmen erlaubt kein Vollbild: diese Ansicht über den Link unten in einem neuen Tab öffnen.

## Die App und das Ende des Programms

update-ready = Eine neue Version ist bereit.
update-now = Neu laden
ended = lorenz wurde beendet.
ended-status = lorenz wurde beendet (Status { $status })
not-started = lorenz ist nicht gestartet.
cannot-start-policy = lorenz kann hier nicht starten: die Website, die diese Seite ausliefert, erlaubt kein WebAssembly, das das Bild berechnet (ihre Content-Security-Policy braucht 'wasm-unsafe-eval' in script-src).
could-not-start = lorenz konnte nicht starten: { $what }
again = Neu starten
another = Anderes r

## Die Hilfe unter dem Bild. <code> markiert, was genau so eingegeben wird.

help-what = Worum es geht
help-intro = Eine Bahn der Lorenz-Gleichungen dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: 30000 Punkte nach einer Einschwingphase, gezeichnet als eine farbige Linie mit den Achsen. r ist von { $rlo } bis { $rhi } zulässig, und 24,74 bis 145 ist der interessante Bereich: darunter läuft die Bahn in einen Fixpunkt, darüber in einen geschlossenen Zyklus. r im Feld angeben (ein Dezimalkomma wird als Punkt gelesen: 99,96 ist 99.96) oder in der Adresse zusammen mit der Ansicht: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (Azimut −{ $phmax } bis { $phmax } und Elevation 0 bis { $thmax }, in ganzen Grad); die Adresse folgt der Ansicht und behält den Start (<code>t</code>, die Sekunde der Uhr, und <code>n</code>, die neuen Bahnen seitdem), sodass ein Link für alle dieselbe Bahn zeichnet. Während das Programm läuft, lässt sich r neben dem Bild ändern oder nebeneinander mit einem anderen r vergleichen.
help-touch = Touchscreen
help-touch-drag = Einen Finger über das Bild ziehen, um es zu drehen: seitwärts wie Links und Rechts, auf und ab wie Hoch und Runter, ein Grad je 4 px, die der Finger zurücklegt
help-touch-buttons = Die Schaltflächen: Links und Rechts drehen es, Hoch und Runter kippen es, R zeichnet eine neue Bahn, Beenden beendet das Programm (Neu starten holt das Bild dann zurück, Anderes r fragt nach r)
help-touch-full = Vollbild zeigt nur das Bild; × in seiner Ecke verlässt es. Bild speichern sichert es als PNG
help-keys = Tasten (zuerst auf das Bild klicken)
help-keys-turn = Links, Rechts: die Ansicht um ein Grad um die z-Achse drehen (Azimut −{ $phmax } bis { $phmax })
help-keys-tilt = Hoch, Runter: um ein Grad kippen, hin zum Blick genau von der Seite oder zum Blick entlang der z-Achse nach unten
help-keys-new = R oder r: eine neue Bahn von einem frisch angestoßenen Startpunkt
help-keys-end = Esc, Q oder q: das Programm beenden (im Vollbild verlässt Esc das Vollbild)
help-keys-drag = Oder das Bild mit der Maus ziehen: ein Grad je 4 px, in die Richtung, in die die Pfeiltasten zeigen
help-keys-buttons = Die Schaltflächen tun dasselbe; Beenden beendet das Programm, Vollbild zeigt nur das Bild und Bild speichern sichert es als PNG.
help-offline = Einmal geöffnet, funktioniert die Seite offline, und ein Browser kann sie als App installieren (Zum Startbildschirm hinzufügen oder Installieren).
app-description = Eine Bahn der Lorenz-Gleichungen, der Schmetterling des Chaos, für das r, das Sie angeben, gedreht mit Tasten, Schaltflächen oder dem Finger; funktioniert offline.
page-description = lorenz zeichnet eine Bahn der Lorenz-Gleichungen, den Schmetterling des Chaos, für das angegebene r und dreht sie mit Tasten oder Finger. Einmal geöffnet, funktioniert es offline.

## Anhören: die Bahn als Klang

listen = Anhören
listen-pause = Pause
listen-at =
    .aria-label = Der gehörte Punkt entlang der Bahn; die Pfeiltasten gehen schrittweise an ihr entlang
listen-speed = Hörgeschwindigkeit
listen-speed-slow = 100 Schritte pro Sekunde
listen-speed-normal = 1000 Schritte pro Sekunde
listen-speed-fast = 5000 Schritte pro Sekunde
listen-volume = Lautstärke
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = Dieser Browser kann keinen Ton abspielen.
help-listen = Anhören spielt die Bahn als Klang: die Tonhöhe folgt z, links und rechts folgen x, und ein Klick markiert jeden Flügelwechsel. L auf dem Bild startet und stoppt es; auf seinem Schieberegler gehen die Pfeiltasten schrittweise an der Bahn entlang.

## Desktops and installer

desktop-name = Lorenz-Attraktor
desktop-generic-name = Chaos-Betrachter
desktop-comment = Eine Bahn der Lorenz-Gleichungen zeichnen und mit den Pfeiltasten drehen
desktop-keywords = Chaos;Attraktor;Schmetterling;Differentialgleichungen;
metainfo-about = Zu einem Wert des Parameters r integriert lorenz die Lorenz-Gleichungen und zeichnet 30000 Punkte einer Bahn als farbige Linie, mit den Achsen, in einer Parallelprojektion, die die Pfeiltasten um jeweils ein Grad drehen. R zeichnet eine neue Bahn von einem leicht verschobenen Anfang.
metainfo-plotter = Jedes Pixel setzt der eigene Linienzeichner des Programms, sodass dieselbe Bahn auf jedem Rechner dasselbe Bild ergibt. Von r = 19.99, wo die Bahn in einem Fixpunkt zur Ruhe kommt, über Lorenz’ eigenes 28 und seinen Schmetterling bis zu den periodischen Zyklen bei 150 zeigt es, wie sich das System mit r ändert:
metainfo-terminal = Es startet in einem Terminal, das nach r fragt.
metainfo-caption-window = Der Schmetterling bei r = 28 in der Anfangsansicht
metainfo-caption-r28-edge = Beide Flügel nebeneinander, mit den Pfeiltasten gedreht
metainfo-caption-r99-96 = Ein periodisches Fenster: ein geschlossener Zyklus bei r = 99.96

installer-welcome = Dies installiert { $name } { $version }, einen interaktiven Betrachter des Lorenz-Attraktors, für Sie allein oder für alle Benutzer dieses Computers.
installer-welcome-next = Klicken Sie auf Weiter, um fortzufahren.
installer-mode-top = Wählen Sie, ob Sie { $name } nur für sich selbst oder für alle Benutzer dieses Computers installieren möchten.
installer-all-users = Für &alle Benutzer dieses Computers installieren
installer-current-user = Nur für &mich installieren
installer-run = { $name } starten
installer-desktop-shortcut = &Desktop-Verknüpfung erstellen
installer-usage = Aufruf
installer-usage-folder = Ordner
installer-switch-silent = still: Status 0, wenn installiert, 2, wenn nichts geändert wurde
installer-switch-current-user = für Sie allein, in Ihrem eigenen Programmordner
installer-switch-all-users = für alle, unter Programme (als Administrator)
installer-switch-replace-other = still: zuerst { $name } entfernen, das für die andere Wahl installiert ist
installer-switch-allow-older = still: über eine neuere Version installieren
installer-switch-folder = der Ordner: als Letztes in der Zeile, ohne Anführungszeichen
installer-switch-help = dieser Text
installer-un-switch-silent = still: Status 0, wenn entfernt, 2, wenn nichts geändert wurde
installer-un-switch-mode = die Installation für Sie allein; /AllUsers: für alle
installer-un-deployment = Verteilungswerkzeuge führen den QuietUninstallString des Eintrags unter „Apps & Features“ aus, der auf die Deinstallation wartet und ihren Status zurückgibt.
installer-busy = Ein anderes Installations- oder Deinstallationsprogramm von { $name } läuft: Es wurde nichts geändert. Versuchen Sie es erneut, wenn es beendet ist.
installer-not-switch = { $switch } ist kein Schalter dieses Programms: Es wurde nichts geändert.
installer-both-modes = /CurrentUser und /AllUsers verlangen beides: Geben Sie nur einen davon an. Es wurde nichts geändert.
installer-folder-last = /D= muss als Letztes stehen: Was folgt, wird als Ordner gelesen, { $given }. Es wurde nichts geändert.
installer-in-use = { $file } wird verwendet: { $name } oder sein Konsolenfenster ist geöffnet.
installer-in-use-retry = Schließen Sie es und klicken Sie dann auf Wiederholen; Abbrechen ändert nichts.
installer-in-use-refused = { $file } wird verwendet: Es wurde nichts geändert
installer-no-marker = { $folder } enthält keine { $marker }, die ihn nennt, also ist dort nichts als Teil von { $name } bekannt: Es wurde nichts entfernt.
installer-folder-gone = { $folder } ist nicht mehr da: Seine Verknüpfungen und sein Eintrag werden entfernt.
installer-not-removed = { $file } konnte nicht entfernt werden
installer-for-you = Sie allein
installer-for-everyone = alle Benutzer
installer-removing = { $name } für { $whom } wird aus { $folder } entfernt
installer-remove-failed = { $name } für { $whom } konnte nicht aus { $folder } entfernt werden: { $why }
installer-other-mode-silent = { $name } ist für { $whom } in { $other } installiert: /ReplaceOther entfernt es zuerst. Es wurde nichts geändert.
installer-newer-silent = { $name } { $installed } ist installiert, neuer als { $version }: /AllowOlder installiert diese Version darüber. Es wurde nichts geändert.
installer-other-mode = { $name } ist bereits für { $whom } installiert, in { $other }. Eine Installation genügt: Soll diese zuerst entfernt werden?
installer-other-mode-no = Nein ändert nichts: Klicken Sie auf Zurück, um stattdessen für { $whom } zu installieren.
installer-newer = { $name } { $installed } ist installiert, neuer als diese Version { $version }. { $version } darüber installieren?
installer-same-names = { $folder } enthält { $files }, aber keine Installation von { $name } (keine { $marker }, die ihn nennt): { $name } überschreibt keine Ihrer Dateien, also wurde nichts geändert. Wählen Sie einen anderen Ordner oder verschieben Sie diese Dateien.
installer-occupied = { $folder } enthält bereits andere Dateien. Wählen Sie einen leeren oder neuen Ordner für { $name }.
installer-not-whole = { $folder } ist kein vollständiger Pfad: Wählen Sie einen Ordner mit seinem Laufwerk, etwa C:\Tools\{ $name }.
installer-no-drive = { $folder } kann nicht verwendet werden: Es gibt kein Laufwerk { $drive }.
installer-too-long = { $folder } ist { $length } Zeichen lang: { $name } und sein Deinstallationsprogramm starten nur aus einem Ordner von höchstens { $max } Zeichen. Wählen Sie einen kürzeren.
installer-percent = { $folder } enthält mehr als ein %, das die Befehlszeile von Windows als Variable liest. Wählen Sie einen Ordner mit höchstens einem.
installer-is-file = { $folder } kann nicht angelegt werden: { $part } ist eine Datei.
installer-not-writable = { $folder } kann nicht verwendet werden: In { $part } kann nicht geschrieben werden.
installer-foreign-link = { $shortcut } ist eine Verknüpfung von Ihnen, nicht die von { $name }, und { $name } überschreibt keine Ihrer Dateien: Es wurde nichts geändert. Benennen Sie sie um oder entfernen Sie sie, dann installieren Sie erneut.
installer-own-folder = { $chosen } enthält bereits andere Dateien, die { $name } unangetastet lässt: Es kommt in einen eigenen Ordner, { $folder }.
installer-own-folder-next = Klicken Sie auf Installieren, um fortzufahren, oder wählen Sie einen anderen Ordner.
installer-move = { $name } ist in { $old } installiert. Nach { $folder } verschieben?
installer-move-no = Nein ändert nichts: Wählen Sie { $old }, um es dort zu lassen.
installer-desktop-kept = { $shortcut } ist eine Verknüpfung von Ihnen, die { $name } lässt, wie sie ist: Es wurde keine Desktop-Verknüpfung erstellt.
installer-moving = { $name } wird von { $folder } nach { $to } verschoben
installer-un-not-installed = { $folder } ist kein Ordner, in dem { $name } installiert ist: Es wurde nichts entfernt.
installer-un-in-place = Das Deinstallationsprogramm kann seine eigene Datei nicht aus { $folder } entfernen, während es von dort läuft (_?=): Führen Sie stattdessen den QuietUninstallString des Eintrags von { $name } unter „Apps & Features“ aus. Es wurde nichts entfernt.
installer-un-no-marker = { $folder } ist kein Ordner, in dem { $name } installiert ist (er enthält keine { $marker }, die ihn nennt): Es wurde nichts entfernt.

## Words and smaller misses
refused-starts = starts={ $text } wird abgelehnt: gezeigt wird nur starts={ $starts }, der nächste Startpunkt neben dem Bild.
said-sweep = Der Durchlauf läuft von r = { $from } bis r = { $to }.
said-swept = Der Durchlauf hat bei r = { $r } angehalten.
said-r = r = { $r } ist gezeichnet.
said-play = Die Wiedergabe läuft ab t = { $t }.

## Numbers
tab-numbers = Zahlen
numbers-ready = Die Zahlen bei r = { $r } sind berechnet.
numbers-lyapunov = Lyapunov-Exponenten über eine Zeit von { $time }: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Zwei nahe Starts laufen auseinander: ihr Abstand verdoppelt sich alle { $doubling } Zeiteinheiten.
numbers-no-doubling = Kein Abstand zwischen nahen Starts wächst: λ1 ist nicht größer als null.
numbers-dimension = Kaplan-Yorke-Dimension: { $dimension }.
numbers-origin = Ursprung
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Fixpunkt { $name } ({ $x }; { $y }; { $z }): Eigenwerte { $values }; { $stability }.
numbers-stable = stabil
numbers-unstable = instabil
numbers-running =
    .aria-label = Die laufende Schätzung von λ1, sobald sie berechnet ist
numbers-running-time = Zeit
numbers-running-plot = Die laufende Schätzung von λ1 über eine Zeit von { $time }: { $first } nach einer Zeiteinheit, { $last } am Ende, zwischen { $lo } und { $hi }.
numbers-diagram =
    .aria-label = Das Orbitdiagramm, die Maxima von z über r: ein r wählen, um es zu zeichnen
numbers-diagram-value = r = { $r }
numbers-diagram-filling = Das Orbitdiagramm wird berechnet: { $done } von { $count } Werten von r.
numbers-diagram-said = Das Orbitdiagramm: die Maxima von z für { $count } Werte von r von { $rlo } bis { $rhi }, z von { $lo } bis { $hi }. Bei r = { $r }, am nächsten am jetzt gezeichneten r, hat z { $maxima } Maxima.

## Record where the browser makes no video
record-video-none = als Video (dieser Browser kann keins erstellen)
record-no-video-here = Dieser Browser kann kein Video erstellen, daher macht Aufnehmen ein GIF.

## layout
tabs =
    .aria-label = Aufgaben
tab-view = Ansicht
tab-r = r
tab-time = Zeit
tab-compare = Vergleich
tab-sound = Klang
tab-share = Teilen
tab-language = Sprache

## plots and lesson pace

speed-2 = 2 Zeiteinheiten pro Sekunde
sweep-speed = Tempo des Durchlaufs
sweep-speed-1 = 1 r pro Sekunde
sweep-speed-5 = 5 r pro Sekunde
sweep-speed-10 = 10 r pro Sekunde
sweep-speed-fast = so schnell, wie gezeichnet wird
plot-series-title = { $name } über der Zeit
plot-whole-title = Die ganze Bahn
plot-this-start = dieser Startpunkt
plot-next-start = der nächste Startpunkt
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; der nächste Startpunkt: { $name } = { $w }
plot-map-title = Die Abbildung der Maxima von z
plot-map-x = z-Maximum n
plot-map-y = z-Maximum n + 1
plot-map-at = z-Maximum n = { $a }, z-Maximum n + 1 = { $b }
plot-distance-title = Der Abstand der beiden Startpunkte
plot-distance-y = Abstand
plot-distance-at = t = { $t }, Abstand = { $d }
