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
metainfo-preset-19-99 = se fixe sur le point fixe au centre d’une aile
metainfo-preset-24-74 = le chaos s’installe : l’orbite ne se fixe plus et remplit les deux ailes
metainfo-preset-28 = la valeur de Lorenz lui-même : le papillon, chaotique, qui ne se répète jamais
metainfo-preset-99-96 = une fenêtre périodique : un seul cycle fermé, une fois autour d’une aile et deux fois autour de l’autre
metainfo-preset-150 = un cycle symétrique avec deux boucles de chaque côté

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
