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
metainfo-preset-19-99 = kommt im Fixpunkt in der Mitte eines Flügels zur Ruhe
metainfo-preset-24-74 = das Chaos setzt ein: die Bahn kommt nicht mehr zur Ruhe und füllt beide Flügel
metainfo-preset-28 = Lorenz’ eigener Wert: der Schmetterling, chaotisch, ohne sich je zu wiederholen
metainfo-preset-99-96 = ein periodisches Fenster: ein geschlossener Zyklus, einmal um den einen Flügel und zweimal um den anderen
metainfo-preset-150 = ein symmetrischer Zyklus mit zwei Schleifen auf jeder Seite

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
