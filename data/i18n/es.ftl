## La página. El inglés es la fuente de cada mensaje; el catálogo de otro
## idioma tiene los mismos mensajes, con las mismas variables. Los textos
## propios del programa (su indicador, su rechazo, su ayuda de teclas y su
## título) no están aquí: siguen siendo los del programa. Los números llegan
## tal como los escribe el idioma de la página.
## r, x, y, z, t, n, az y el son los nombres del programa y se quedan como están.

heading = lorenz: el atractor de Lorenz
language = Idioma
view-link = Abrir esta vista en una pestaña nueva
screen =
    .aria-label = Una órbita del atractor de Lorenz; las teclas de flecha o arrastrar sobre ella la giran
leave =
    .aria-label = Salir de pantalla completa
fold =
    .aria-label = Ocultar la leyenda

## Los botones junto a la imagen

button-left = Izquierda
    .aria-label = Girar a la izquierda
button-right = Derecha
    .aria-label = Girar a la derecha
button-up = Arriba
    .aria-label = Inclinar hacia arriba
button-down = Abajo
    .aria-label = Inclinar hacia abajo
button-new = R
    .aria-label = Nueva órbita (R)
button-start-view = Vista inicial
    .aria-label = Volver a la vista inicial
button-end = Fin
    .aria-label = Terminar
button-full = Pantalla completa
    .aria-label = Pantalla completa
button-save = Guardar imagen
    .aria-label = Guardar imagen

## Un botón que no puede girar más

limit-up = Arriba: en su límite, vista de canto (elevación 0)
limit-down = Abajo: en su límite, mirando hacia abajo a lo largo del eje z (elevación { $el })
limit-left = Izquierda: en su límite (acimut { $az })
limit-right = Derecha: en su límite (acimut { $az })

## r, los valores predefinidos y sus rechazos

lesson =
    .aria-label = r y el enlace de la imagen
draw = Dibujar
r-slide =
    .aria-label = r, de { $rlo } a { $rhi }
refused-r = r = { $r } se rechaza: r se acepta de { $rlo } a { $rhi }.
refused-r-empty = Un r vacío se rechaza: r se acepta de { $rlo } a { $rhi }.
refused-r-second = r = { $r } se rechaza para la segunda imagen: r se acepta de { $rlo } a { $rhi }.
refused-r-second-none = No se da ningún r para la segunda imagen: r se acepta de { $rlo } a { $rhi }.
refused-r-sweep = r = { $r } se rechaza para el barrido: r se acepta de { $rlo } a { $rhi }.
refused-r-sweep-empty = Un r vacío se rechaza para el barrido: r se acepta de { $rlo } a { $rhi }.
read-as = «{ $word }» leído como { $r }
preset-19-99 = se asienta en el punto fijo del centro de un ala
preset-24-74 = comienza el caos: la órbita ya no se asienta y llena ambas alas
preset-28 = el valor del propio Lorenz: la mariposa, caótica, sin repetirse nunca
preset-99-96 = una ventana periódica: un solo ciclo cerrado, una vuelta alrededor de un ala y dos alrededor de la otra
preset-150 = un ciclo simétrico con dos lazos a cada lado

## La dirección

refused-az = az={ $text } se rechaza: el acimut es un número entero de grados de { $min } a { $max }.
refused-el = el={ $text } se rechaza: la elevación es un número entero de grados de { $min } a { $max }.
refused-t = t={ $text } se rechaza: el inicio es un número entero de segundos de 0 a { $max }.
refused-n = n={ $text } se rechaza: el número de órbitas nuevas es un número entero de 0 a { $max }.
many-orbits = Dibujando la órbita tras { $n } órbitas nuevas desde el inicio: esto tarda un rato.

## Barrido

sweep-from = Barrer r de
sweep-to = a
sweep = Barrer
sweep-stop = Detener

## Reproducción

play = Reproducir
pause = Pausa
play-at =
    .aria-label = El tiempo a lo largo de la órbita
play-time = t = { $t }
play-speed = Velocidad
speed-1 = 1 unidad de tiempo por segundo
speed-5 = 5 unidades de tiempo por segundo
speed-whole = la órbita completa en 3 s
played-whole = La órbita completa está dibujada: { $span } unidades de tiempo.
played-negative = La órbita está dibujada hasta t = { $t }; su punto más reciente está en el ala donde x es negativo.
played-positive = La órbita está dibujada hasta t = { $t }; su punto más reciente está en el ala donde x es positivo.

## Record: Play or a Sweep as a video or a GIF

record = Grabar
record-cancel = Cancelar
record-of =
    .aria-label = Qué grabar
record-play = lo que muestra Reproducir
record-sweep = el barrido
record-as =
    .aria-label = El archivo que se crea
record-video = como vídeo
record-gif = como GIF
record-done =
    .aria-label = Cuánto lleva la grabación
record-made = Grabado: { $frames } fotogramas.
record-cancelled = Grabación cancelada: no se creó ningún archivo.
record-no-video = Este navegador no puede crear un vídeo aquí, así que se elige el GIF: pulse Grabar otra vez.

## Dos inicios y las gráficas

parting =
    .aria-label = Cómo se separan dos inicios
parting-never = Los dos inicios: en t = 0 las órbitas están a { $first } de distancia; nunca se separan más de { $apart } en las { $span } unidades de tiempo guardadas.
parting-at = Los dos inicios: en t = 0 las órbitas están a { $first } de distancia; se separan más de { $apart } por primera vez en t = { $t }.
distance-plot = La distancia entre las dos órbitas frente al tiempo, en escala logarítmica de { $lo } a { $hi }, con una línea en { $apart }
plots =
    .aria-label = La órbita en el tiempo y el mapa de sus máximos
series-of = Frente al tiempo
series-plot = { $name } frente al tiempo, durante { $span } unidades de tiempo: de { $lo } a { $hi }
series-plot-two = { $name } frente al tiempo, durante { $span } unidades de tiempo: de { $lo } a { $hi }; con la del inicio siguiente, punteada
map-plot = El mapa de los máximos de z: { $points } puntos, cada máximo frente al anterior, de { $lo } a { $hi }
map-plot-none = El mapa de los máximos de z: la órbita tiene demasiado pocos máximos para un punto

## Comparar

r2-now = Comparar con r
compare = Comparar
two-starts = Dos inicios
compare-off = Una imagen
picture-r = r = { $r }
picture-r-link = r = { $r }, el inicio del enlace
twin-r-next = r = { $r }, el inicio siguiente
twin-title = La órbita en r = { $r }, girada junto con la de al lado

## Lo que muestra la imagen, en palabras

caption = r = { $r }, acimut { $az }°, elevación { $el }°
caption-compare = r = { $r } y r = { $r2 }, acimut { $az }°, elevación { $el }°
caption-starts = r = { $r } desde dos inicios, n y n + 1, acimut { $az }°, elevación { $el }°
described = r = { $r }, vista desde acimut { $az }° y elevación { $el }°. { $words }
turned = Vista girada: acimut { $az }°, elevación { $el }°.
# $times: cuántas vueltas; $switches: cuántas veces la órbita cambia de ala
orbit-settles = La órbita se asienta en el punto fijo cercano a { $near } y permanece allí.
orbit-settles-after = La órbita cambia de ala { $switches ->
        [one] una vez
       *[other] { $switches } veces
    }, luego se asienta en el punto fijo cercano a { $near } y permanece allí.
orbit-spirals = La órbita se acerca en espiral al punto fijo cercano a { $near }.
orbit-spirals-after = La órbita cambia de ala { $switches ->
        [one] una vez
       *[other] { $switches } veces
    }, luego se acerca en espiral al punto fijo cercano a { $near }.
orbit-cycle-each = La órbita se cierra en un ciclo periódico que da { $times ->
        [1] una vuelta
        [2] dos vueltas
        [3] tres vueltas
        [4] cuatro vueltas
       *[other] { $times } vueltas
    } alrededor de cada ala, recorrido una y otra vez.
orbit-cycle-one = La órbita se cierra en un ciclo periódico que da { $times ->
        [1] una vuelta
        [2] dos vueltas
        [3] tres vueltas
        [4] cuatro vueltas
       *[other] { $times } vueltas
    } alrededor de un ala, recorrido una y otra vez.
orbit-cycle-both = La órbita se cierra en un ciclo periódico que da { $fewer ->
        [1] una vuelta
        [2] dos vueltas
        [3] tres vueltas
        [4] cuatro vueltas
       *[other] { $fewer } vueltas
    } alrededor de un ala y { $more ->
        [1] una vuelta
        [2] dos vueltas
        [3] tres vueltas
        [4] cuatro vueltas
       *[other] { $more } vueltas
    } alrededor de la otra, recorrido una y otra vez.
orbit-chaos = La órbita nunca se repite en sus { $n } pasos guardados: es caótica y cambia de ala { $switches ->
        [one] una vez
       *[other] { $switches } veces
    }, aproximadamente cada { $every } unidades de tiempo.
orbit-chaos-never = La órbita nunca se repite en sus { $n } pasos guardados: es caótica y cambia de ala 0 veces.

## Compartir, insertar, guardar

share = Compartir
share-copied = Enlace copiado: { $url }
share-copy = Copie este enlace: { $url }
embed = Insertar
embed-code = Para mostrar esta vista en una página del curso, pegue esto en ella:
embed-copy = Copiar
embed-copied = El código para insertar está copiado.
embed-selected = El código para insertar está seleccionado: cópielo con su navegador.
embed-title = lorenz: el atractor de Lorenz
save-data = Guardar datos
    .aria-label = Guardar datos: los puntos de la órbita y los máximos de z, en CSV
saved-title = lorenz: { $caption }
no-download = Si no se guardó nada, este marco no permite descargas: abra esta vista en una pestaña nueva, con el enlace de abajo.
no-full-screen = Este marco no permite la pantalla completa: abra esta vista en una pestaña nueva, con el enlace de abajo.

## La aplicación y el final del programa

update-ready = Hay una versión nueva lista.
update-now = Recargar
ended = lorenz ha terminado.
ended-status = lorenz ha terminado (estado { $status })
not-started = lorenz no se ha iniciado.
cannot-start-policy = lorenz no puede iniciarse aquí: el sitio que sirve esta página no permite WebAssembly, que calcula la imagen (su Content-Security-Policy necesita 'wasm-unsafe-eval' en script-src).
could-not-start = lorenz no pudo iniciarse: { $what }
again = Volver a empezar
another = Otro r

## La ayuda bajo la imagen. <code> marca lo que se escribe tal cual.

help-what = Qué es esto
help-intro = Una órbita de las ecuaciones de Lorenz dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: 30000 puntos tras un transitorio, dibujados como una única línea de colores con los ejes. r se acepta de { $rlo } a { $rhi }, y el rango interesante es de 24,74 a 145: por debajo, la órbita se asienta en un punto fijo; por encima, en un ciclo cerrado. Escriba r en el campo (una coma decimal se lee como punto: 99,96 es 99.96), o en la dirección junto con la vista: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (acimut de −{ $phmax } a { $phmax } y elevación de 0 a { $thmax }, en grados enteros); la dirección sigue a la vista y conserva el inicio (<code>t</code>, el segundo del reloj, y <code>n</code>, las órbitas nuevas desde entonces), de modo que un enlace dibuja la misma órbita para todos. Mientras se ejecuta, r puede cambiarse junto a la imagen, o compararse lado a lado con otro r.
help-touch = Pantalla táctil
help-touch-drag = Arrastre un dedo sobre la imagen para girarla: de lado a lado como Izquierda y Derecha, de arriba abajo como Arriba y Abajo, un grado por cada 4 px que recorre el dedo
help-touch-buttons = Los botones: Izquierda y Derecha la giran, Arriba y Abajo la inclinan, R dibuja una órbita nueva, Fin termina el programa (después, Volver a empezar recupera la imagen y Otro r pide r)
help-touch-full = Pantalla completa muestra solo la imagen; la × de su esquina sale de ella. Guardar imagen la guarda como PNG
help-keys = Teclas (haga clic antes en la imagen)
help-keys-turn = Izquierda, Derecha: girar la vista un grado alrededor del eje z (acimut de −{ $phmax } a { $phmax })
help-keys-tilt = Arriba, Abajo: inclinar un grado, hacia la vista de canto o hacia la vista desde arriba a lo largo del eje z
help-keys-new = R o r: una órbita nueva desde un inicio recién desplazado un poco
help-keys-end = Esc, Q o q: terminar el programa (en pantalla completa, Esc sale de la pantalla completa)
help-keys-drag = O arrastre la imagen con el ratón: un grado por cada 4 px, en el sentido de las teclas de flecha
help-keys-buttons = Los botones hacen lo mismo; Fin termina el programa, Pantalla completa muestra solo la imagen y Guardar imagen la guarda como PNG.
help-offline = Una vez abierta, la página funciona sin conexión, y un navegador puede instalarla como aplicación (Añadir a pantalla de inicio, o Instalar).
app-description = Una órbita de las ecuaciones de Lorenz, la mariposa del caos, para la r que indique, girada con teclas, botones o un dedo; funciona sin conexión.
page-description = lorenz dibuja una órbita de las ecuaciones de Lorenz, la mariposa del caos, para el r que usted indique, y la gira con sus teclas o su dedo. Una vez abierto, funciona sin conexión.

## Escuchar: la órbita como sonido

listen = Escuchar
listen-pause = Pausa
listen-at =
    .aria-label = El punto que se oye a lo largo de la órbita; las teclas de flecha avanzan paso a paso por ella
listen-speed = Velocidad de escucha
listen-speed-slow = 100 pasos por segundo
listen-speed-normal = 1000 pasos por segundo
listen-speed-fast = 5000 pasos por segundo
listen-volume = Volumen
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = Este navegador no puede reproducir sonido.
help-listen = Escuchar reproduce la órbita como sonido: el tono sigue a z, la izquierda y la derecha siguen a x, y un clic marca cada cambio de ala. L sobre la imagen inicia y detiene la escucha; en su control deslizante, las teclas de flecha avanzan paso a paso por la órbita.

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

## Words and smaller misses
refused-starts = starts={ $text } se rechaza: solo se muestra starts={ $starts }, el inicio siguiente junto a la imagen.
said-sweep = El barrido va de r = { $from } a r = { $to }.
said-swept = El barrido se detuvo en r = { $r }.
said-r = r = { $r } está dibujado.
said-play = La reproducción va desde t = { $t }.

## Numbers
tab-numbers = Números
numbers-ready = Los números para r = { $r } están listos.
numbers-lyapunov = Exponentes de Lyapunov en un tiempo de { $time }: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Dos comienzos cercanos se separan: su distancia se duplica cada { $doubling } unidades de tiempo.
numbers-no-doubling = Ninguna distancia entre comienzos cercanos crece: λ1 no es mayor que cero.
numbers-dimension = Dimensión de Kaplan-Yorke: { $dimension }.
numbers-origin = origen
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Punto fijo { $name } ({ $x }; { $y }; { $z }): valores propios { $values }; { $stability }.
numbers-stable = estable
numbers-unstable = inestable
numbers-running =
    .aria-label = La estimación en curso de λ1, una vez calculada
numbers-running-time = tiempo
numbers-running-plot = La estimación en curso de λ1 en un tiempo de { $time }: { $first } tras una unidad de tiempo, { $last } al final, entre { $lo } y { $hi }.
numbers-diagram =
    .aria-label = El diagrama de órbitas, los máximos de z frente a r: elija un r para dibujarlo
numbers-diagram-value = r = { $r }
numbers-diagram-filling = Se está calculando el diagrama de órbitas: { $done } de { $count } valores de r.
numbers-diagram-said = El diagrama de órbitas: los máximos de z para { $count } valores de r de { $rlo } a { $rhi }, z de { $lo } a { $hi }. En r = { $r }, el más cercano al r dibujado ahora, z tiene { $maxima } máximos.

## Record where the browser makes no video
record-video-none = como vídeo (este navegador no puede crearlo)
record-no-video-here = Este navegador no puede crear un vídeo, así que Grabar hace un GIF.

## layout
tabs =
    .aria-label = Tareas
tab-view = Vista
tab-r = r
tab-time = Tiempo
tab-compare = Comparar
tab-sound = Sonido
tab-share = Compartir
tab-language = Idioma

## plots and lesson pace

speed-2 = 2 unidades de tiempo por segundo
sweep-speed = Velocidad del barrido
sweep-speed-1 = 1 r por segundo
sweep-speed-5 = 5 r por segundo
sweep-speed-10 = 10 r por segundo
sweep-speed-fast = tan rápido como se dibuja
plot-series-title = { $name } frente al tiempo
plot-whole-title = La órbita entera
plot-this-start = este inicio
plot-next-start = el inicio siguiente
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; el inicio siguiente: { $name } = { $w }
plot-map-title = El mapa de los máximos de z
plot-map-x = máximo n de z
plot-map-y = máximo n + 1 de z
plot-map-at = máximo n de z = { $a }, máximo n + 1 de z = { $b }
plot-distance-title = La distancia entre los dos inicios
plot-distance-y = distancia
plot-distance-at = t = { $t }, distancia = { $d }
