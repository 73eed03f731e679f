## La page. L'anglais est la source de chaque message ; le catalogue d'une autre
## langue a les mêmes messages, avec les mêmes variables. Les textes propres au
## programme (son invite, son refus, son aide des touches et son titre) ne sont
## pas ici : ils restent ceux du programme. Les nombres arrivent tels que la
## langue de la page les écrit.
## r, x, y, z, t, n, az et el sont les noms du programme et restent tels quels.

heading = lorenz : l'attracteur de Lorenz
language = Langue
view-link = Ouvrir cette vue dans un nouvel onglet
screen =
    .aria-label = Une trajectoire de l'attracteur de Lorenz ; les touches fléchées ou un glisser dessus la font tourner
leave =
    .aria-label = Quitter le plein écran
fold =
    .aria-label = Masquer la légende

## Les boutons à côté de l'image

button-left = Gauche
    .aria-label = Tourner à gauche
button-right = Droite
    .aria-label = Tourner à droite
button-up = Haut
    .aria-label = Incliner vers le haut
button-down = Bas
    .aria-label = Incliner vers le bas
button-new = R
    .aria-label = Nouvelle trajectoire (R)
button-start-view = Vue de départ
    .aria-label = Revenir à la vue de départ
button-end = Fin
    .aria-label = Terminer
button-full = Plein écran
    .aria-label = Plein écran
button-save = Enregistrer l'image
    .aria-label = Enregistrer l'image

## Un bouton qui ne peut pas tourner davantage

limit-up = Haut : à la limite, vue par la tranche (élévation 0)
limit-down = Bas : à la limite, vue plongeante le long de l'axe z (élévation { $el })
limit-left = Gauche : à la limite (azimut { $az })
limit-right = Droite : à la limite (azimut { $az })

## r, les préréglages et leurs refus

lesson =
    .aria-label = r, et le lien de l'image
draw = Tracer
r-slide =
    .aria-label = r, de { $rlo } à { $rhi }
refused-r = r = { $r } est refusé : r est accepté de { $rlo } à { $rhi }.
refused-r-empty = Un r vide est refusé : r est accepté de { $rlo } à { $rhi }.
refused-r-second = r = { $r } est refusé pour la seconde image : r est accepté de { $rlo } à { $rhi }.
refused-r-second-none = Aucun r n'est donné pour la seconde image : r est accepté de { $rlo } à { $rhi }.
refused-r-sweep = r = { $r } est refusé pour le balayage : r est accepté de { $rlo } à { $rhi }.
refused-r-sweep-empty = Un r vide est refusé pour le balayage : r est accepté de { $rlo } à { $rhi }.
read-as = « { $word } » lu comme { $r }
preset-19-99 = se stabilise sur le point fixe au centre d'une aile
preset-24-74 = le chaos apparaît : la trajectoire ne se stabilise plus et remplit les deux ailes
preset-28 = la valeur de Lorenz lui-même : le papillon, chaotique, qui ne se répète jamais
preset-99-96 = une fenêtre périodique : un seul cycle fermé, une fois autour d'une aile et deux fois autour de l'autre
preset-150 = un cycle symétrique avec deux boucles de chaque côté

## L'adresse

refused-az = az={ $text } est refusé : l'azimut est un nombre entier de degrés de { $min } à { $max }.
refused-el = el={ $text } est refusé : l'élévation est un nombre entier de degrés de { $min } à { $max }.
refused-t = t={ $text } est refusé : le départ est un nombre entier de secondes de 0 à { $max }.
refused-n = n={ $text } est refusé : le nombre de nouvelles trajectoires est un nombre entier de 0 à { $max }.
many-orbits = Tracé de la trajectoire après { $n } nouvelles trajectoires depuis le départ : cela prend un moment.

## Balayage

sweep-from = Balayer r de
sweep-to = à
sweep = Balayer
sweep-stop = Arrêter

## Lecture

play = Lecture
pause = Pause
play-at =
    .aria-label = Le temps le long de la trajectoire
play-time = t = { $t }
play-speed = Vitesse
speed-1 = 1 unité de temps par seconde
speed-5 = 5 unités de temps par seconde
speed-whole = toute la trajectoire en 3 s
played-whole = Toute la trajectoire est tracée : { $span } unités de temps.
played-negative = La trajectoire est tracée jusqu'à t = { $t } ; son point le plus récent est sur l'aile où x est négatif.
played-positive = La trajectoire est tracée jusqu'à t = { $t } ; son point le plus récent est sur l'aile où x est positif.

## Record: Play or a Sweep as a video or a GIF

record = Enregistrer
record-cancel = Annuler
record-of =
    .aria-label = Ce qu’il faut enregistrer
record-play = ce que montre Lecture
record-sweep = le balayage
record-as =
    .aria-label = Le fichier à créer
record-video = en vidéo
record-gif = en GIF
record-done =
    .aria-label = Où en est l’enregistrement
record-made = Enregistré : { $frames } images.
record-cancelled = Enregistrement annulé : aucun fichier n’a été créé.
record-no-video = Ce navigateur ne peut pas créer de vidéo ici, le GIF est donc choisi : appuyez de nouveau sur Enregistrer.

## Deux départs, et les graphiques

parting =
    .aria-label = Comment deux points de départ s'écartent
parting-never = Les deux départs : à t = 0, les trajectoires sont à { $first } l'une de l'autre ; elles ne s'écartent jamais de plus de { $apart } pendant les { $span } unités de temps enregistrées.
parting-at = Les deux départs : à t = 0, les trajectoires sont à { $first } l'une de l'autre ; elles s'écartent pour la première fois de plus de { $apart } à t = { $t }.
distance-plot = La distance entre les deux trajectoires en fonction du temps, en échelle logarithmique de { $lo } à { $hi }, avec une ligne à { $apart }
plots =
    .aria-label = La trajectoire en fonction du temps, et l'application de ses maxima
series-of = En fonction du temps
series-plot = { $name } en fonction du temps, sur { $span } unités de temps : de { $lo } à { $hi }
series-plot-two = { $name } en fonction du temps, sur { $span } unités de temps : de { $lo } à { $hi } ; celle du départ suivant, en pointillés, avec elle
map-plot = L'application des maxima de z : { $points } points, chaque maximum en fonction du précédent, de { $lo } à { $hi }
map-plot-none = L'application des maxima de z : la trajectoire a trop peu de maxima pour un seul point

## Comparer

r2-now = Comparer avec r
compare = Comparer
two-starts = Deux départs
compare-off = Une image
picture-r = r = { $r }
picture-r-link = r = { $r }, le départ du lien
twin-r-next = r = { $r }, le départ suivant
twin-title = La trajectoire à r = { $r }, tournée avec celle d'à côté

## Ce que montre l'image, en mots

caption = r = { $r }, azimut { $az }°, élévation { $el }°
caption-compare = r = { $r } et r = { $r2 }, azimut { $az }°, élévation { $el }°
caption-starts = r = { $r } depuis deux départs, n et n + 1, azimut { $az }°, élévation { $el }°
described = r = { $r }, vu sous un azimut de { $az }° et une élévation de { $el }°. { $words }
turned = Vue tournée : azimut { $az }°, élévation { $el }°.
# $times : combien de tours ; $switches : combien de fois la trajectoire change d'aile
orbit-settles = La trajectoire se stabilise sur le point fixe proche de { $near } et y reste.
orbit-settles-after = La trajectoire change d'aile { $switches ->
        [1] une fois
       *[other] { $switches } fois
    }, puis se stabilise sur le point fixe proche de { $near } et y reste.
orbit-spirals = La trajectoire s'enroule en spirale vers le point fixe proche de { $near }.
orbit-spirals-after = La trajectoire change d'aile { $switches ->
        [1] une fois
       *[other] { $switches } fois
    }, puis s'enroule en spirale vers le point fixe proche de { $near }.
orbit-cycle-each = La trajectoire se referme en un cycle périodique qui fait { $times ->
        [1] une fois
        [2] deux fois
        [3] trois fois
        [4] quatre fois
       *[other] { $times } fois
    } le tour de chaque aile, parcouru indéfiniment.
orbit-cycle-one = La trajectoire se referme en un cycle périodique qui fait { $times ->
        [1] une fois
        [2] deux fois
        [3] trois fois
        [4] quatre fois
       *[other] { $times } fois
    } le tour d'une aile, parcouru indéfiniment.
orbit-cycle-both = La trajectoire se referme en un cycle périodique qui fait { $fewer ->
        [1] une fois
        [2] deux fois
        [3] trois fois
        [4] quatre fois
       *[other] { $fewer } fois
    } le tour d'une aile et { $more ->
        [1] une fois
        [2] deux fois
        [3] trois fois
        [4] quatre fois
       *[other] { $more } fois
    } le tour de l'autre, parcouru indéfiniment.
orbit-chaos = La trajectoire ne se répète jamais au cours de ses { $n } pas enregistrés : elle est chaotique et change d'aile { $switches ->
        [1] une fois
       *[other] { $switches } fois
    }, environ toutes les { $every } unités de temps.
orbit-chaos-never = La trajectoire ne se répète jamais au cours de ses { $n } pas enregistrés : elle est chaotique et change d'aile 0 fois.

## Partager, intégrer, enregistrer

share = Partager
share-copied = Lien copié : { $url }
share-copy = Copiez ce lien : { $url }
embed = Intégrer
embed-code = Pour afficher cette vue dans une page de cours, collez-y ceci :
embed-copy = Copier
embed-copied = Le code d'intégration est copié.
embed-selected = Le code d'intégration est sélectionné : copiez-le avec votre navigateur.
embed-title = lorenz : l'attracteur de Lorenz
save-data = Enregistrer les données
    .aria-label = Enregistrer les données : les points de la trajectoire et les maxima de z, en CSV
saved-title = lorenz : { $caption }
no-download = Si rien n'a été enregistré, ce cadre n'autorise pas les téléchargements : ouvrez cette vue dans un nouvel onglet, avec le lien ci-dessous.
no-full-screen = Ce cadre n'autorise pas le plein écran : ouvrez cette vue dans un nouvel onglet, avec le lien ci-dessous.

## L'application, et la fin du programme

update-ready = Une nouvelle version est prête.
update-now = Recharger
ended = lorenz s'est terminé.
ended-status = lorenz s'est terminé (statut { $status })
not-started = lorenz n'a pas démarré.
cannot-start-policy = lorenz ne peut pas démarrer ici : le site qui sert cette page n'autorise pas WebAssembly, qui calcule l'image (sa Content-Security-Policy doit contenir 'wasm-unsafe-eval' dans script-src).
could-not-start = lorenz n'a pas pu démarrer : { $what }
again = Redémarrer
another = Un autre r

## L'aide sous l'image. <code> marque ce qui se tape tel quel.

help-what = De quoi s'agit-il
help-intro = Une trajectoire des équations de Lorenz dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z : 30000 points après un régime transitoire, tracés comme une seule ligne colorée avec les axes. r est accepté de { $rlo } à { $rhi }, et la plage intéressante va de 24,74 à 145 : en dessous, la trajectoire se stabilise sur un point fixe, au-dessus sur un cycle fermé. Donnez r dans le champ (une virgule décimale est lue comme un point : 99,96 vaut 99.96), ou dans l'adresse avec la vue : <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (azimut de −{ $phmax } à { $phmax } et élévation de 0 à { $thmax }, en degrés entiers) ; l'adresse suit la vue et garde le départ (<code>t</code>, la seconde de l'horloge, et <code>n</code>, les nouvelles trajectoires depuis), si bien qu'un lien trace la même trajectoire pour tout le monde. Pendant l'exécution, r peut être changé à côté de l'image, ou comparé côte à côte avec un autre r.
help-touch = Écran tactile
help-touch-drag = Faites glisser un doigt sur l'image pour la tourner : horizontalement comme Gauche et Droite, verticalement comme Haut et Bas, un degré tous les 4 px parcourus par le doigt
help-touch-buttons = Les boutons : Gauche et Droite la tournent, Haut et Bas l'inclinent, R trace une nouvelle trajectoire, Fin termine le programme (Redémarrer ramène ensuite l'image, Un autre r demande r)
help-touch-full = Plein écran montre l'image seule ; le × dans son coin en sort. Enregistrer l'image la conserve en PNG
help-keys = Touches (cliquez d'abord sur l'image)
help-keys-turn = Gauche, Droite : tourner la vue d'un degré autour de l'axe z (azimut de −{ $phmax } à { $phmax })
help-keys-tilt = Haut, Bas : incliner d'un degré, vers la vue par la tranche ou vers la vue plongeante le long de l'axe z
help-keys-new = R ou r : une nouvelle trajectoire depuis un départ légèrement décalé
help-keys-end = Esc, Q ou q : terminer le programme (en plein écran, Esc quitte le plein écran)
help-keys-drag = Ou faites glisser l'image avec la souris : un degré tous les 4 px, dans le sens des touches fléchées
help-keys-buttons = Les boutons font de même ; Fin termine le programme, Plein écran montre l'image seule et Enregistrer l'image la conserve en PNG.
help-offline = Une fois ouverte, la page fonctionne hors ligne, et un navigateur peut l'installer comme application (Sur l'écran d'accueil, ou Installer).
app-description = Une orbite des équations de Lorenz, le papillon du chaos, pour le r que vous donnez, tournée au clavier, aux boutons ou au doigt ; fonctionne hors ligne.
page-description = lorenz trace une trajectoire des équations de Lorenz, le papillon du chaos, pour le r que vous donnez, et la fait tourner sous vos touches ou votre doigt. Une fois ouvert, il fonctionne hors ligne.

## Écouter : la trajectoire comme son

listen = Écouter
listen-pause = Pause
listen-at =
    .aria-label = Le point entendu le long de la trajectoire ; les touches fléchées avancent pas à pas le long de celle-ci
listen-speed = Vitesse d'écoute
listen-speed-slow = 100 pas par seconde
listen-speed-normal = 1000 pas par seconde
listen-speed-fast = 5000 pas par seconde
listen-volume = Volume
listen-said = t = { $t } : x = { $x }, y = { $y }, z = { $z }
listen-none = Ce navigateur ne peut pas jouer de son.
help-listen = Écouter joue la trajectoire sous forme de son : la hauteur du son suit z, la gauche et la droite suivent x, et un clic marque chaque changement d'aile. L sur l'image lance et arrête l'écoute ; sur son curseur, les touches fléchées avancent pas à pas le long de la trajectoire.

## Desktops and installer

desktop-name = Attracteur de Lorenz
desktop-generic-name = Visionneuse du chaos
desktop-comment = Tracer une orbite des équations de Lorenz et la faire tourner avec les touches fléchées
desktop-keywords = chaos;attracteur;papillon;équations différentielles;
metainfo-about = Pour une valeur du paramètre r, lorenz intègre les équations de Lorenz et trace 30000 points d’une orbite en une ligne colorée, avec les axes, dans une projection parallèle que les touches fléchées font tourner d’un degré à la fois. R trace une nouvelle orbite à partir d’un départ légèrement décalé.
metainfo-plotter = Chaque pixel est placé par le propre traceur de lignes du programme, si bien que la même orbite donne la même image sur toutes les machines. De r = 19.99, où l’orbite se fixe sur un point fixe, en passant par le 28 de Lorenz lui-même et son papillon, jusqu’aux cycles périodiques près de 150, il montre comment le système change avec r :
metainfo-terminal = Il démarre dans un terminal, qui demande r.
metainfo-caption-window = Le papillon à r = 28, dans sa vue de départ
metainfo-caption-r28-edge = Les deux ailes côte à côte, tournées avec les touches fléchées
metainfo-caption-r99-96 = Une fenêtre périodique : un seul cycle fermé à r = 99.96

installer-welcome = Ceci installe { $name } { $version }, une visionneuse interactive de l’attracteur de Lorenz, pour vous seul ou pour tous les utilisateurs de cet ordinateur.
installer-welcome-next = Cliquez sur Suivant pour continuer.
installer-mode-top = Choisissez si vous voulez installer { $name } pour vous seul ou pour tous les utilisateurs de cet ordinateur.
installer-all-users = Installer pour &tous les utilisateurs de cet ordinateur
installer-current-user = Installer pour &moi seulement
installer-run = Lancer { $name }
installer-desktop-shortcut = Créer un raccourci sur le &bureau
installer-usage = Utilisation
installer-usage-folder = dossier
installer-switch-silent = silencieux : état 0 si installé, 2 si rien n’a été modifié
installer-switch-current-user = pour vous seul, dans votre propre dossier de programmes
installer-switch-all-users = pour tous, sous Program Files (en tant qu’administrateur)
installer-switch-replace-other = silencieux : supprimer d’abord { $name } installé pour l’autre choix
installer-switch-allow-older = silencieux : installer par-dessus une version plus récente
installer-switch-folder = le dossier : en dernier sur la ligne, sans guillemets
installer-switch-help = ce texte
installer-un-switch-silent = silencieux : état 0 si supprimé, 2 si rien n’a été modifié
installer-un-switch-mode = l’installation pour vous seul ; /AllUsers : pour tous
installer-un-deployment = Les outils de déploiement exécutent la QuietUninstallString de l’entrée dans Applications et fonctionnalités, qui attend la désinstallation et renvoie son état.
installer-busy = Un autre programme d’installation ou de désinstallation de { $name } est en cours : rien n’a été modifié. Réessayez une fois qu’il sera terminé.
installer-not-switch = { $switch } n’est pas une option de ce programme : rien n’a été modifié.
installer-both-modes = /CurrentUser et /AllUsers demandent les deux : donnez l’un des deux. Rien n’a été modifié.
installer-folder-last = /D= doit venir en dernier : ce qui le suit est lu comme le dossier, { $given }. Rien n’a été modifié.
installer-in-use = { $file } est en cours d’utilisation : { $name } ou sa fenêtre de console est ouvert.
installer-in-use-retry = Fermez-le, puis cliquez sur Réessayer ; Annuler ne modifie rien.
installer-in-use-refused = { $file } est en cours d’utilisation : rien n’a été modifié
installer-no-marker = { $folder } ne contient aucun { $marker } qui le nomme, donc rien n’y est reconnu comme appartenant à { $name } : rien n’a été supprimé.
installer-folder-gone = { $folder } n’existe plus : ses raccourcis et son entrée sont supprimés.
installer-not-removed = { $file } n’a pas pu être supprimé
installer-for-you = vous seul
installer-for-everyone = tous les utilisateurs
installer-removing = Suppression de { $name } pour { $whom } de { $folder }
installer-remove-failed = { $name } pour { $whom } n’a pas pu être supprimé de { $folder } : { $why }
installer-other-mode-silent = { $name } est installé pour { $whom } dans { $other } : /ReplaceOther le supprime d’abord. Rien n’a été modifié.
installer-newer-silent = { $name } { $installed } est installé, plus récent que { $version } : /AllowOlder installe celle-ci par-dessus. Rien n’a été modifié.
installer-other-mode = { $name } est déjà installé pour { $whom }, dans { $other }. Une seule installation suffit : supprimer d’abord celle-là ?
installer-other-mode-no = Non ne modifie rien : cliquez sur Précédent pour installer plutôt pour { $whom }.
installer-newer = { $name } { $installed } est installé, plus récent que cette version { $version }. Installer { $version } par-dessus ?
installer-same-names = { $folder } contient { $files } mais aucune installation de { $name } (aucun { $marker } qui le nomme) : { $name } n’écrase aucun de vos fichiers, donc rien n’a été modifié. Choisissez un autre dossier ou déplacez ces fichiers.
installer-occupied = { $folder } contient déjà d’autres fichiers. Choisissez un dossier vide ou nouveau pour { $name }.
installer-not-whole = { $folder } n’est pas un chemin complet : choisissez un dossier avec son lecteur, comme C:\Tools\{ $name }.
installer-no-drive = { $folder } ne peut pas être utilisé : il n’y a pas de lecteur { $drive }.
installer-too-long = { $folder } fait { $length } caractères : { $name } et son programme de désinstallation ne démarrent que depuis un dossier d’au plus { $max }. Choisissez-en un plus court.
installer-percent = { $folder } contient plus d’un %, que la ligne de commande de Windows lit comme une variable. Choisissez un dossier qui en a un au plus.
installer-is-file = { $folder } ne peut pas être créé : { $part } est un fichier.
installer-not-writable = { $folder } ne peut pas être utilisé : impossible d’écrire dans { $part }.
installer-foreign-link = { $shortcut } est un raccourci à vous, pas celui de { $name }, et { $name } n’écrase aucun de vos fichiers : rien n’a été modifié. Renommez-le ou supprimez-le, puis relancez l’installation.
installer-own-folder = { $chosen } contient déjà d’autres fichiers, auxquels { $name } ne touche pas : il va dans un dossier à lui, { $folder }.
installer-own-folder-next = Cliquez sur Installer pour continuer, ou choisissez un autre dossier.
installer-move = { $name } est installé dans { $old }. Le déplacer vers { $folder } ?
installer-move-no = Non ne modifie rien : choisissez { $old } pour l’y laisser.
installer-desktop-kept = { $shortcut } est un raccourci à vous, que { $name } laisse tel quel : aucun raccourci sur le bureau n’a été créé.
installer-moving = Déplacement de { $name } de { $folder } vers { $to }
installer-un-not-installed = { $folder } n’est pas un dossier où { $name } est installé : rien n’a été supprimé.
installer-un-in-place = Le programme de désinstallation ne peut pas supprimer son propre fichier de { $folder } pendant qu’il s’exécute depuis cet endroit (_?=) : exécutez plutôt la QuietUninstallString de l’entrée de { $name } dans Applications et fonctionnalités. Rien n’a été supprimé.
installer-un-no-marker = { $folder } n’est pas un dossier où { $name } est installé (il ne contient aucun { $marker } qui le nomme) : rien n’a été supprimé.

## Words and smaller misses
refused-starts = starts={ $text } est refusé : seul starts={ $starts } est montré, le départ suivant à côté de l’image.
said-sweep = Le balayage va de r = { $from } à r = { $to }.
said-swept = Le balayage s’est arrêté à r = { $r }.
said-r = r = { $r } est tracé.
said-play = La lecture part de t = { $t }.

## Numbers
tab-numbers = Nombres
numbers-ready = Les nombres pour r = { $r } sont prêts.
numbers-lyapunov = Exposants de Lyapunov sur une durée de { $time } : λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Deux départs voisins s’écartent : leur distance double toutes les { $doubling } unités de temps.
numbers-no-doubling = Aucune distance entre départs voisins ne grandit : λ1 n’est pas positif.
numbers-dimension = Dimension de Kaplan-Yorke : { $dimension }.
numbers-origin = origine
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Point fixe { $name } ({ $x } ; { $y } ; { $z }) : valeurs propres { $values } ; { $stability }.
numbers-stable = stable
numbers-unstable = instable
numbers-running =
    .aria-label = L’estimation courante de λ1, une fois calculée
numbers-running-time = temps
numbers-running-plot = L’estimation courante de λ1 sur une durée de { $time } : { $first } après une unité de temps, { $last } à la fin, entre { $lo } et { $hi }.
numbers-diagram =
    .aria-label = Le diagramme des orbites, les maxima de z en fonction de r : choisissez un r pour le dessiner
numbers-diagram-value = r = { $r }
numbers-diagram-filling = Le diagramme des orbites est en cours de calcul : { $done } valeurs de r sur { $count }.
numbers-diagram-said = Le diagramme des orbites : les maxima de z pour { $count } valeurs de r de { $rlo } à { $rhi }, z de { $lo } à { $hi }. Pour r = { $r }, le plus proche du r dessiné, z a { $maxima } maxima.

## Record where the browser makes no video
record-video-none = en vidéo (ce navigateur ne peut pas en créer)
record-no-video-here = Ce navigateur ne peut pas créer de vidéo, Enregistrer fait donc un GIF.

## layout
tabs =
    .aria-label = Tâches
tab-view = Vue
tab-r = r
tab-time = Temps
tab-compare = Comparer
tab-sound = Son
tab-share = Partager
tab-language = Langue

## plots and lesson pace

speed-2 = 2 unités de temps par seconde
sweep-speed = Vitesse du balayage
sweep-speed-1 = 1 r par seconde
sweep-speed-5 = 5 r par seconde
sweep-speed-10 = 10 r par seconde
sweep-speed-fast = aussi vite que le dessin
plot-series-title = { $name } en fonction du temps
plot-whole-title = L'orbite entière
plot-this-start = ce départ
plot-next-start = le départ suivant
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v } ; le départ suivant : { $name } = { $w }
plot-map-title = L'application des maxima de z
plot-map-x = maximum n de z
plot-map-y = maximum n + 1 de z
plot-map-at = maximum n de z = { $a }, maximum n + 1 de z = { $b }
plot-distance-title = La distance entre les deux départs
plot-distance-y = distance
plot-distance-at = t = { $t }, distance = { $d }
