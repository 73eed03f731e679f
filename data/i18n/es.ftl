## Desktops and installer

desktop-name = Atractor de Lorenz
desktop-generic-name = Visor del caos
desktop-comment = Dibuja una órbita de las ecuaciones de Lorenz y gírala con las teclas de flecha
desktop-keywords = caos;atractor;mariposa;ecuaciones diferenciales;
metainfo-about = Dado un valor del parámetro r, lorenz integra las ecuaciones de Lorenz y dibuja 30000 puntos de una órbita como una línea de colores, con los ejes, en una proyección paralela que las teclas de flecha giran de grado en grado. R dibuja una nueva órbita desde un inicio ligeramente desplazado.
metainfo-plotter = Cada píxel lo coloca el propio trazador de líneas del programa, de modo que la misma órbita da la misma imagen en cualquier máquina. Desde r = 19.99, donde la órbita se asienta en un punto fijo, pasando por el 28 del propio Lorenz y su mariposa, hasta los ciclos periódicos cerca de 150, muestra cómo cambia el sistema con r:
metainfo-terminal = Se inicia en una terminal, que pide r.
metainfo-caption-window = La mariposa en r = 28, en su vista inicial
metainfo-caption-r28-edge = Las dos alas una junto a otra, giradas con las teclas de flecha
metainfo-caption-r99-96 = Una ventana periódica: un único ciclo cerrado en r = 99.96
metainfo-preset-19-99 = se asienta en el punto fijo del centro de un ala
metainfo-preset-24-74 = aparece el caos: la órbita ya no se asienta y llena las dos alas
metainfo-preset-28 = el valor del propio Lorenz: la mariposa, caótica, sin repetirse nunca
metainfo-preset-99-96 = una ventana periódica: un único ciclo cerrado, una vuelta alrededor de un ala y dos alrededor de la otra
metainfo-preset-150 = un ciclo simétrico con dos lazos a cada lado

installer-welcome = Esto instala { $name } { $version }, un visor interactivo del atractor de Lorenz, solo para usted o para todos los usuarios de este equipo.
installer-welcome-next = Haga clic en Siguiente para continuar.
installer-mode-top = Elija si desea instalar { $name } solo para usted o para todos los usuarios de este equipo.
installer-all-users = Instalar para &todos los usuarios de este equipo
installer-current-user = Instalar solo para &mí
installer-run = Ejecutar { $name }
installer-desktop-shortcut = Crear un acceso directo en el &escritorio
installer-usage = Uso
installer-usage-folder = carpeta
installer-switch-silent = silencioso: estado 0 si se instaló, 2 si no se cambió nada
installer-switch-current-user = solo para usted, en su propia carpeta de programas
installer-switch-all-users = para todos, en Archivos de programa (como administrador)
installer-switch-replace-other = silencioso: quitar primero { $name } instalado para la otra opción
installer-switch-allow-older = silencioso: instalar sobre una versión más reciente
installer-switch-folder = la carpeta: al final de la línea, sin comillas
installer-switch-help = este texto
installer-un-switch-silent = silencioso: estado 0 si se quitó, 2 si no se cambió nada
installer-un-switch-mode = la instalación solo para usted; /AllUsers: para todos
installer-un-deployment = Las herramientas de implementación ejecutan la QuietUninstallString de la entrada en Aplicaciones y características, que espera a la desinstalación y devuelve su estado.
installer-busy = Se está ejecutando otro instalador o desinstalador de { $name }: no se cambió nada. Vuelva a intentarlo cuando haya terminado.
installer-not-switch = { $switch } no es una opción de este programa: no se cambió nada.
installer-both-modes = /CurrentUser y /AllUsers piden ambas cosas: indique solo una. No se cambió nada.
installer-folder-last = /D= debe ir al final: lo que le sigue se lee como la carpeta, { $given }. No se cambió nada.
installer-in-use = { $file } está en uso: { $name } o su ventana de consola está abierta.
installer-in-use-retry = Ciérrelo y haga clic en Reintentar; Cancelar no cambia nada.
installer-in-use-refused = { $file } está en uso: no se cambió nada
installer-no-marker = { $folder } no contiene ningún { $marker } que la nombre, así que nada de lo que hay allí se sabe que sea de { $name }: no se quitó nada.
installer-folder-gone = { $folder } ya no existe: se quitan sus accesos directos y su entrada.
installer-not-removed = No se pudo quitar { $file }
installer-for-you = usted solo
installer-for-everyone = todos los usuarios
installer-removing = Quitando { $name } para { $whom } de { $folder }
installer-remove-failed = No se pudo quitar { $name } para { $whom } de { $folder }: { $why }
installer-other-mode-silent = { $name } está instalado para { $whom } en { $other }: /ReplaceOther lo quita primero. No se cambió nada.
installer-newer-silent = { $name } { $installed } está instalado, más reciente que { $version }: /AllowOlder instala esta encima. No se cambió nada.
installer-other-mode = { $name } ya está instalado para { $whom }, en { $other }. Con una instalación basta: ¿quitar esa primero?
installer-other-mode-no = No, no cambia nada: haga clic en Atrás para instalar para { $whom } en su lugar.
installer-newer = { $name } { $installed } está instalado, más reciente que esta { $version }. ¿Instalar { $version } encima?
installer-same-names = { $folder } contiene { $files } pero ninguna instalación de { $name } (ningún { $marker } que la nombre): { $name } no sobrescribe ningún archivo suyo, así que no se cambió nada. Elija otra carpeta o mueva esos archivos.
installer-occupied = { $folder } ya contiene otros archivos. Elija una carpeta vacía o nueva para { $name }.
installer-not-whole = { $folder } no es una ruta completa: elija una carpeta con su unidad, como C:\Tools\{ $name }.
installer-no-drive = No se puede usar { $folder }: no existe la unidad { $drive }.
installer-too-long = { $folder } tiene { $length } caracteres: { $name } y su desinstalador solo se inician desde una carpeta de { $max } como máximo. Elija una más corta.
installer-percent = { $folder } tiene más de un %, que la línea de comandos de Windows lee como una variable. Elija una carpeta con uno como máximo.
installer-is-file = No se puede crear { $folder }: { $part } es un archivo.
installer-not-writable = No se puede usar { $folder }: no se puede escribir en { $part }.
installer-foreign-link = { $shortcut } es un acceso directo suyo, no el de { $name }, y { $name } no sobrescribe ningún archivo suyo: no se cambió nada. Cámbiele el nombre o quítelo y vuelva a instalar.
installer-own-folder = { $chosen } ya contiene otros archivos, que { $name } deja intactos: va en una carpeta propia, { $folder }.
installer-own-folder-next = Haga clic en Instalar para seguir, o elija otra carpeta.
installer-move = { $name } está instalado en { $old }. ¿Moverlo a { $folder }?
installer-move-no = No, no cambia nada: elija { $old } para dejarlo allí.
installer-desktop-kept = { $shortcut } es un acceso directo suyo, que { $name } deja como está: no se creó ningún acceso directo en el escritorio.
installer-moving = Moviendo { $name } de { $folder } a { $to }
installer-un-not-installed = { $folder } no es una carpeta donde esté instalado { $name }: no se quitó nada.
installer-un-in-place = El desinstalador no puede quitar su propio archivo de { $folder } mientras se ejecuta desde allí (_?=): ejecute en su lugar la QuietUninstallString de la entrada de { $name } en Aplicaciones y características. No se quitó nada.
installer-un-no-marker = { $folder } no es una carpeta donde esté instalado { $name } (no contiene ningún { $marker } que la nombre): no se quitó nada.
