## La pagina. L'inglese è la fonte di ogni messaggio; il catalogo di un'altra
## lingua ha gli stessi messaggi, con le stesse variabili. I testi propri del
## programma (il suo prompt, il suo rifiuto, la sua guida ai tasti e il suo
## titolo) non sono qui: restano quelli del programma. I numeri arrivano come
## li scrive la lingua della pagina.
## r, x, y, z, t, n, az ed el sono i nomi del programma e restano come sono.

heading = lorenz: l'attrattore di Lorenz
language = Lingua
view-link = Apri questa vista in una nuova scheda
screen =
    .aria-label = Un'orbita dell'attrattore di Lorenz; i tasti freccia o un trascinamento su di essa la ruotano
leave =
    .aria-label = Esci da schermo intero
fold =
    .aria-label = Nascondi la didascalia

## I pulsanti accanto all'immagine

button-left = Sinistra
    .aria-label = Ruota a sinistra
button-right = Destra
    .aria-label = Ruota a destra
button-up = Su
    .aria-label = Inclina verso l'alto
button-down = Giù
    .aria-label = Inclina verso il basso
button-new = R
    .aria-label = Nuova orbita (R)
button-start-view = Vista iniziale
    .aria-label = Torna alla vista iniziale
button-end = Fine
    .aria-label = Termina
button-full = Schermo intero
    .aria-label = Schermo intero
button-save = Salva immagine
    .aria-label = Salva immagine

## Un pulsante che non può ruotare oltre

limit-up = Su: al limite, vista di taglio (elevazione 0)
limit-down = Giù: al limite, guardando in basso lungo l'asse z (elevazione { $el })
limit-left = Sinistra: al limite (azimut { $az })
limit-right = Destra: al limite (azimut { $az })

## r, i valori predefiniti e i loro rifiuti

lesson =
    .aria-label = r e il link dell'immagine
draw = Disegna
r-slide =
    .aria-label = r, da { $rlo } a { $rhi }
refused-r = r = { $r } è rifiutato: r è accettato da { $rlo } a { $rhi }.
refused-r-empty = Un r vuoto è rifiutato: r è accettato da { $rlo } a { $rhi }.
refused-r-second = r = { $r } è rifiutato per la seconda immagine: r è accettato da { $rlo } a { $rhi }.
refused-r-second-none = Nessun r è indicato per la seconda immagine: r è accettato da { $rlo } a { $rhi }.
refused-r-sweep = r = { $r } è rifiutato per la scansione: r è accettato da { $rlo } a { $rhi }.
refused-r-sweep-empty = Un r vuoto è rifiutato per la scansione: r è accettato da { $rlo } a { $rhi }.
read-as = «{ $word }» letto come { $r }
preset-19-99 = si stabilizza nel punto fisso al centro di un'ala
preset-24-74 = inizia il caos: l'orbita non si stabilizza più e riempie entrambe le ali
preset-28 = il valore di Lorenz stesso: la farfalla, caotica, che non si ripete mai
preset-99-96 = una finestra periodica: un solo ciclo chiuso, una volta attorno a un'ala e due volte attorno all'altra
preset-150 = un ciclo simmetrico con due anelli per lato

## L'indirizzo

refused-az = az={ $text } è rifiutato: l'azimut è un numero intero di gradi da { $min } a { $max }.
refused-el = el={ $text } è rifiutato: l'elevazione è un numero intero di gradi da { $min } a { $max }.
refused-t = t={ $text } è rifiutato: la partenza è un numero intero di secondi da 0 a { $max }.
refused-n = n={ $text } è rifiutato: il numero di nuove orbite è un numero intero da 0 a { $max }.
many-orbits = Disegno dell'orbita dopo { $n } nuove orbite dalla partenza: ci vuole un po' di tempo.

## Scansione

sweep-from = Scansiona r da
sweep-to = a
sweep = Scansiona
sweep-stop = Ferma

## Riproduzione

play = Riproduci
pause = Pausa
play-at =
    .aria-label = Il tempo lungo l'orbita
play-time = t = { $t }
play-speed = Velocità
speed-1 = 1 unità di tempo al secondo
speed-5 = 5 unità di tempo al secondo
speed-whole = l'intera orbita in 3 s
played-whole = L'intera orbita è disegnata: { $span } unità di tempo.
played-negative = L'orbita è disegnata fino a t = { $t }; il suo punto più recente è sull'ala dove x è negativo.
played-positive = L'orbita è disegnata fino a t = { $t }; il suo punto più recente è sull'ala dove x è positivo.

## Record: Play or a Sweep as a video or a GIF

record = Registra
record-cancel = Annulla
record-of =
    .aria-label = Che cosa registrare
record-play = ciò che mostra Riproduci
record-sweep = la scansione
record-as =
    .aria-label = Il file da creare
record-video = come video
record-gif = come GIF
record-done =
    .aria-label = A che punto è la registrazione
record-made = Registrato: { $frames } fotogrammi.
record-cancelled = Registrazione annullata: nessun file è stato creato.
record-no-video = Questo browser non può creare un video qui, quindi è scelto il GIF: premi di nuovo Registra.

## Due partenze e i grafici

parting =
    .aria-label = Come si separano due partenze
parting-never = Le due partenze: a t = 0 le orbite distano { $first }; non distano mai più di { $apart } nelle { $span } unità di tempo memorizzate.
parting-at = Le due partenze: a t = 0 le orbite distano { $first }; distano per la prima volta più di { $apart } a t = { $t }.
distance-plot = La distanza tra le due orbite in funzione del tempo, in scala logaritmica da { $lo } a { $hi }, con una linea a { $apart }
plots =
    .aria-label = L'orbita nel tempo e la mappa dei suoi massimi
series-of = In funzione del tempo
series-plot = { $name } in funzione del tempo, su { $span } unità di tempo: da { $lo } a { $hi }
series-plot-two = { $name } in funzione del tempo, su { $span } unità di tempo: da { $lo } a { $hi }; insieme a quella della partenza successiva, punteggiata
map-plot = La mappa dei massimi di z: { $points } punti, ogni massimo in funzione del precedente, da { $lo } a { $hi }
map-plot-none = La mappa dei massimi di z: l'orbita ha troppo pochi massimi per un punto

## Confronta

r2-now = Confronta con r
compare = Confronta
two-starts = Due partenze
compare-off = Un'immagine
picture-r = r = { $r }
picture-r-link = r = { $r }, la partenza del link
twin-r-next = r = { $r }, la partenza successiva
twin-title = L'orbita a r = { $r }, ruotata insieme a quella accanto

## Che cosa mostra l'immagine, a parole

caption = r = { $r }, azimut { $az }°, elevazione { $el }°
caption-compare = r = { $r } e r = { $r2 }, azimut { $az }°, elevazione { $el }°
caption-starts = r = { $r } da due partenze, n e n + 1, azimut { $az }°, elevazione { $el }°
described = r = { $r }, vista da azimut { $az }° ed elevazione { $el }°. { $words }
turned = Vista ruotata: azimut { $az }°, elevazione { $el }°.
# $times: quante volte attorno; $switches: quante volte l'orbita cambia ala
orbit-settles = L'orbita si stabilizza nel punto fisso vicino a { $near } e vi rimane.
orbit-settles-after = L'orbita cambia ala { $switches ->
        [one] una volta
       *[other] { $switches } volte
    }, poi si stabilizza nel punto fisso vicino a { $near } e vi rimane.
orbit-spirals = L'orbita si avvicina a spirale al punto fisso vicino a { $near }.
orbit-spirals-after = L'orbita cambia ala { $switches ->
        [one] una volta
       *[other] { $switches } volte
    }, poi si avvicina a spirale al punto fisso vicino a { $near }.
orbit-cycle-each = L'orbita si chiude in un ciclo periodico che gira { $times ->
        [1] una volta
        [2] due volte
        [3] tre volte
        [4] quattro volte
       *[other] { $times } volte
    } attorno a ogni ala, percorso più e più volte.
orbit-cycle-one = L'orbita si chiude in un ciclo periodico che gira { $times ->
        [1] una volta
        [2] due volte
        [3] tre volte
        [4] quattro volte
       *[other] { $times } volte
    } attorno a un'ala, percorso più e più volte.
orbit-cycle-both = L'orbita si chiude in un ciclo periodico che gira { $fewer ->
        [1] una volta
        [2] due volte
        [3] tre volte
        [4] quattro volte
       *[other] { $fewer } volte
    } attorno a un'ala e { $more ->
        [1] una volta
        [2] due volte
        [3] tre volte
        [4] quattro volte
       *[other] { $more } volte
    } attorno all'altra, percorso più e più volte.
orbit-chaos = L'orbita non si ripete mai nei suoi { $n } passi memorizzati: è caotica e cambia ala { $switches ->
        [one] una volta
       *[other] { $switches } volte
    }, circa ogni { $every } unità di tempo.
orbit-chaos-never = L'orbita non si ripete mai nei suoi { $n } passi memorizzati: è caotica e cambia ala 0 volte.

## Condividi, incorpora, salva

share = Condividi
share-copied = Link copiato: { $url }
share-copy = Copia questo link: { $url }
embed = Incorpora
embed-code = Per mostrare questa vista in una pagina del corso, incollarvi questo codice:
embed-copy = Copia
embed-copied = Il codice da incorporare è stato copiato.
embed-selected = Il codice da incorporare è selezionato: copiarlo con il browser.
embed-title = lorenz: l'attrattore di Lorenz
save-data = Salva dati
    .aria-label = Salva dati: i punti dell'orbita e i massimi di z, in CSV
saved-title = lorenz: { $caption }
no-download = Se non è stato salvato nulla, questo riquadro non consente i download: aprire questa vista in una nuova scheda, con il link qui sotto.
no-full-screen = Questo riquadro non consente lo schermo intero: aprire questa vista in una nuova scheda, con il link qui sotto.

## L'app e la fine del programma

update-ready = È pronta una nuova versione.
update-now = Ricarica
ended = lorenz è terminato.
ended-status = lorenz è terminato (stato { $status })
not-started = lorenz non si è avviato.
cannot-start-policy = lorenz non può avviarsi qui: il sito che fornisce questa pagina non consente WebAssembly, che calcola l'immagine (la sua Content-Security-Policy deve includere 'wasm-unsafe-eval' in script-src).
could-not-start = lorenz non è riuscito ad avviarsi: { $what }
again = Ricomincia
another = Un altro r

## La guida sotto l'immagine. <code> indica ciò che si digita così com'è.

help-what = Che cos'è
help-intro = Un'orbita delle equazioni di Lorenz dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: 30000 punti dopo un transitorio, disegnati come un'unica linea colorata con gli assi. r è accettato da { $rlo } a { $rhi }, e l'intervallo interessante va da 24,74 a 145: al di sotto l'orbita si stabilizza su un punto fisso, al di sopra su un ciclo chiuso. Inserire r nel campo (una virgola decimale è letta come punto: 99,96 è 99.96), oppure nell'indirizzo insieme alla vista: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (azimut da −{ $phmax } a { $phmax } ed elevazione da 0 a { $thmax }, in gradi interi); l'indirizzo segue la vista e conserva la partenza (<code>t</code>, il secondo dell'orologio, e <code>n</code>, le nuove orbite da allora), così un link disegna la stessa orbita per tutti. Mentre è in esecuzione, r si può cambiare accanto all'immagine, o confrontare fianco a fianco con un altro r.
help-touch = Touchscreen
help-touch-drag = Trascinare un dito sull'immagine per ruotarla: in orizzontale come Sinistra e Destra, in verticale come Su e Giù, un grado ogni 4 px percorsi dal dito
help-touch-buttons = I pulsanti: Sinistra e Destra la ruotano, Su e Giù la inclinano, R disegna una nuova orbita, Fine termina il programma (poi Ricomincia riporta l'immagine, Un altro r chiede r)
help-touch-full = Schermo intero mostra solo l'immagine; la × nel suo angolo lo chiude. Salva immagine la conserva come PNG
help-keys = Tasti (prima fare clic sull'immagine)
help-keys-turn = Sinistra, Destra: ruotare la vista di un grado attorno all'asse z (azimut da −{ $phmax } a { $phmax })
help-keys-tilt = Su, Giù: inclinare di un grado, verso la vista di taglio o verso la vista dall'alto lungo l'asse z
help-keys-new = R o r: una nuova orbita da una partenza appena spostata di poco
help-keys-end = Esc, Q o q: terminare il programma (a schermo intero, Esc esce dallo schermo intero)
help-keys-drag = Oppure trascinare l'immagine con il mouse: un grado ogni 4 px, nel verso dei tasti freccia
help-keys-buttons = I pulsanti fanno lo stesso; Fine termina il programma, Schermo intero mostra solo l'immagine e Salva immagine la conserva come PNG.
help-offline = Una volta aperta, la pagina funziona offline, e un browser può installarla come app (Aggiungi alla schermata Home, o Installa).
app-description = Un'orbita delle equazioni di Lorenz, la farfalla del caos, per la r che indichi, ruotata con tasti, pulsanti o un dito; funziona offline.
page-description = lorenz disegna un'orbita delle equazioni di Lorenz, la farfalla del caos, per il valore di r indicato, e la ruota con i tasti o con il dito. Una volta aperto, funziona offline.

## Ascolta: l'orbita come suono

listen = Ascolta
listen-pause = Pausa
listen-at =
    .aria-label = Il punto ascoltato lungo l'orbita; i tasti freccia si spostano passo passo lungo di essa
listen-speed = Velocità di ascolto
listen-speed-slow = 100 passi al secondo
listen-speed-normal = 1000 passi al secondo
listen-speed-fast = 5000 passi al secondo
listen-volume = Volume
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = Questo browser non può riprodurre suoni.
help-listen = Ascolta riproduce l'orbita come suono: l'altezza del suono segue z, sinistra e destra seguono x, e un clic segna ogni cambio d'ala. L sull'immagine avvia e ferma l'ascolto; sul suo cursore, i tasti freccia si spostano passo passo lungo l'orbita.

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

## Words and smaller misses
refused-starts = starts={ $text } è rifiutato: si mostra solo starts={ $starts }, la partenza successiva accanto all’immagine.
said-sweep = La scansione va da r = { $from } a r = { $to }.
said-swept = La scansione si è fermata a r = { $r }.
said-r = r = { $r } è disegnato.
said-play = La riproduzione parte da t = { $t }.

## Numbers
tab-numbers = Numeri
numbers-ready = I numeri per r = { $r } sono pronti.
numbers-lyapunov = Esponenti di Lyapunov su un tempo di { $time }: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Due partenze vicine si separano: la loro distanza raddoppia ogni { $doubling } unità di tempo.
numbers-no-doubling = Nessuna distanza tra partenze vicine cresce: λ1 non è maggiore di zero.
numbers-dimension = Dimensione di Kaplan-Yorke: { $dimension }.
numbers-origin = origine
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Punto fisso { $name } ({ $x }; { $y }; { $z }): autovalori { $values }; { $stability }.
numbers-stable = stabile
numbers-unstable = instabile
numbers-running =
    .aria-label = La stima in corso di λ1, una volta calcolata
numbers-running-time = tempo
numbers-running-plot = La stima in corso di λ1 su un tempo di { $time }: { $first } dopo un’unità di tempo, { $last } alla fine, tra { $lo } e { $hi }.
numbers-diagram =
    .aria-label = Il diagramma delle orbite, i massimi di z rispetto a r: scegli un r per disegnarlo
numbers-diagram-value = r = { $r }
numbers-diagram-filling = Il diagramma delle orbite è in calcolo: { $done } di { $count } valori di r.
numbers-diagram-said = Il diagramma delle orbite: i massimi di z per { $count } valori di r da { $rlo } a { $rhi }, z da { $lo } a { $hi }. A r = { $r }, il più vicino all’r disegnato ora, z ha { $maxima } massimi.

## Record where the browser makes no video
record-video-none = come video (questo browser non può crearlo)
record-no-video-here = Questo browser non può creare un video, quindi Registra crea un GIF.

## layout
tabs =
    .aria-label = Attività
tab-view = Vista
tab-r = r
tab-time = Tempo
tab-compare = Confronto
tab-sound = Suono
tab-share = Condividi
tab-language = Lingua

## plots and lesson pace

speed-2 = 2 unità di tempo al secondo
sweep-speed = Velocità della scansione
sweep-speed-1 = 1 r al secondo
sweep-speed-5 = 5 r al secondo
sweep-speed-10 = 10 r al secondo
sweep-speed-fast = veloce quanto il disegno
plot-series-title = { $name } in funzione del tempo
plot-whole-title = L'orbita intera
plot-this-start = questa partenza
plot-next-start = la partenza successiva
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; la partenza successiva: { $name } = { $w }
plot-map-title = La mappa dei massimi di z
plot-map-x = massimo n di z
plot-map-y = massimo n + 1 di z
plot-map-at = massimo n di z = { $a }, massimo n + 1 di z = { $b }
plot-distance-title = La distanza tra le due partenze
plot-distance-y = distanza
plot-distance-at = t = { $t }, distanza = { $d }
