## Desktops and installer

desktop-name = Attrattore di Lorenz
desktop-generic-name = Visualizzatore del caos
desktop-comment = Disegna un’orbita delle equazioni di Lorenz e ruotala con i tasti freccia
desktop-keywords = caos;attrattore;farfalla;equazioni differenziali;
metainfo-about = Dato un valore del parametro r, lorenz integra le equazioni di Lorenz e disegna 30000 punti di un’orbita come una linea colorata, con gli assi, in una proiezione parallela che i tasti freccia ruotano di un grado alla volta. R disegna una nuova orbita da un inizio leggermente spostato.
metainfo-plotter = Ogni pixel è posato dal tracciatore di linee proprio del programma, così la stessa orbita dà la stessa immagine su ogni macchina. Da r = 19.99, dove l’orbita si ferma su un punto fisso, passando per il 28 di Lorenz stesso e la sua farfalla, fino ai cicli periodici vicino a 150, mostra come il sistema cambia con r:
metainfo-terminal = Si avvia in un terminale, che chiede r.
metainfo-caption-window = La farfalla a r = 28, nella vista iniziale
metainfo-caption-r28-edge = Le due ali affiancate, ruotate con i tasti freccia
metainfo-caption-r99-96 = Una finestra periodica: un solo ciclo chiuso a r = 99.96
metainfo-preset-19-99 = si ferma sul punto fisso al centro di un’ala
metainfo-preset-24-74 = comincia il caos: l’orbita non si ferma più e riempie entrambe le ali
metainfo-preset-28 = il valore di Lorenz stesso: la farfalla, caotica, che non si ripete mai
metainfo-preset-99-96 = una finestra periodica: un solo ciclo chiuso, una volta intorno a un’ala e due volte intorno all’altra
metainfo-preset-150 = un ciclo simmetrico con due anelli per lato

installer-welcome = Questo installa { $name } { $version }, un visualizzatore interattivo dell’attrattore di Lorenz, solo per te o per tutti gli utenti di questo computer.
installer-welcome-next = Fai clic su Avanti per continuare.
installer-mode-top = Scegli se installare { $name } solo per te o per tutti gli utenti di questo computer.
installer-all-users = Installa per &tutti gli utenti di questo computer
installer-current-user = Installa solo per &me
installer-run = Avvia { $name }
installer-desktop-shortcut = Crea un collegamento sul &desktop
installer-usage = Uso
installer-usage-folder = cartella
installer-switch-silent = silenzioso: stato 0 se installato, 2 se non è cambiato nulla
installer-switch-current-user = solo per te, nella tua cartella dei programmi
installer-switch-all-users = per tutti, sotto Programmi (come amministratore)
installer-switch-replace-other = silenzioso: rimuovi prima { $name } installato per l’altra scelta
installer-switch-allow-older = silenzioso: installa sopra una versione più recente
installer-switch-folder = la cartella: per ultima nella riga, senza virgolette
installer-switch-help = questo testo
installer-un-switch-silent = silenzioso: stato 0 se rimosso, 2 se non è cambiato nulla
installer-un-switch-mode = l’installazione solo per te; /AllUsers: per tutti
installer-un-deployment = Gli strumenti di distribuzione eseguono la QuietUninstallString della voce in App e funzionalità, che attende la disinstallazione e ne restituisce lo stato.
installer-busy = È in esecuzione un altro programma di installazione o disinstallazione di { $name }: non è cambiato nulla. Riprova quando sarà terminato.
installer-not-switch = { $switch } non è un’opzione di questo programma: non è cambiato nulla.
installer-both-modes = /CurrentUser e /AllUsers chiedono entrambe le cose: indicane una sola. Non è cambiato nulla.
installer-folder-last = /D= deve venire per ultimo: ciò che segue viene letto come la cartella, { $given }. Non è cambiato nulla.
installer-in-use = { $file } è in uso: { $name } o la sua finestra della console è aperta.
installer-in-use-retry = Chiudilo, poi fai clic su Riprova; Annulla non cambia nulla.
installer-in-use-refused = { $file } è in uso: non è cambiato nulla
installer-no-marker = { $folder } non contiene alcun { $marker } che la nomini, quindi nulla lì è noto come parte di { $name }: non è stato rimosso nulla.
installer-folder-gone = { $folder } non esiste più: i suoi collegamenti e la sua voce vengono rimossi.
installer-not-removed = Impossibile rimuovere { $file }
installer-for-you = te solo
installer-for-everyone = tutti gli utenti
installer-removing = Rimozione di { $name } per { $whom } da { $folder }
installer-remove-failed = Impossibile rimuovere { $name } per { $whom } da { $folder }: { $why }
installer-other-mode-silent = { $name } è installato per { $whom } in { $other }: /ReplaceOther lo rimuove prima. Non è cambiato nulla.
installer-newer-silent = { $name } { $installed } è installato, più recente di { $version }: /AllowOlder installa questa sopra. Non è cambiato nulla.
installer-other-mode = { $name } è già installato per { $whom }, in { $other }. Basta un’installazione: rimuovere prima quella?
installer-other-mode-no = No non cambia nulla: fai clic su Indietro per installare invece per { $whom }.
installer-newer = { $name } { $installed } è installato, più recente di questa { $version }. Installare { $version } sopra?
installer-same-names = { $folder } contiene { $files } ma nessuna installazione di { $name } (nessun { $marker } che la nomini): { $name } non sovrascrive alcun tuo file, quindi non è cambiato nulla. Scegli un’altra cartella o sposta quei file.
installer-occupied = { $folder } contiene già altri file. Scegli una cartella vuota o nuova per { $name }.
installer-not-whole = { $folder } non è un percorso completo: scegli una cartella con la sua unità, come C:\Tools\{ $name }.
installer-no-drive = Impossibile usare { $folder }: non esiste l’unità { $drive }.
installer-too-long = { $folder } è lunga { $length } caratteri: { $name } e il suo programma di disinstallazione si avviano solo da una cartella di al massimo { $max }. Scegline una più corta.
installer-percent = { $folder } ha più di un %, che la riga di comando di Windows legge come una variabile. Scegli una cartella con al massimo uno.
installer-is-file = Impossibile creare { $folder }: { $part } è un file.
installer-not-writable = Impossibile usare { $folder }: non si può scrivere in { $part }.
installer-foreign-link = { $shortcut } è un tuo collegamento, non quello di { $name }, e { $name } non sovrascrive alcun tuo file: non è cambiato nulla. Rinominalo o rimuovilo, poi installa di nuovo.
installer-own-folder = { $chosen } contiene già altri file, che { $name } lascia stare: va in una cartella tutta sua, { $folder }.
installer-own-folder-next = Fai clic su Installa per proseguire, o scegli un’altra cartella.
installer-move = { $name } è installato in { $old }. Spostarlo in { $folder }?
installer-move-no = No non cambia nulla: scegli { $old } per lasciarlo lì.
installer-desktop-kept = { $shortcut } è un tuo collegamento, che { $name } lascia com’è: non è stato creato alcun collegamento sul desktop.
installer-moving = Spostamento di { $name } da { $folder } a { $to }
installer-un-not-installed = { $folder } non è una cartella in cui { $name } è installato: non è stato rimosso nulla.
installer-un-in-place = Il programma di disinstallazione non può rimuovere il proprio file da { $folder } mentre è in esecuzione da lì (_?=): esegui invece la QuietUninstallString della voce di { $name } in App e funzionalità. Non è stato rimosso nulla.
installer-un-no-marker = { $folder } non è una cartella in cui { $name } è installato (non contiene alcun { $marker } che la nomini): non è stato rimosso nulla.
