## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: o atrator de Lorenz
language = Idioma
view-link = Abrir esta vista em uma nova aba
screen =
    .aria-label = Uma órbita do atrator de Lorenz; gire-a com as teclas de seta ou arrastando sobre ela
leave =
    .aria-label = Sair da tela cheia
fold =
    .aria-label = Ocultar a legenda

## The buttons beside the picture

button-left = Esquerda
    .aria-label = Girar para a esquerda
button-right = Direita
    .aria-label = Girar para a direita
button-up = Cima
    .aria-label = Inclinar para cima
button-down = Baixo
    .aria-label = Inclinar para baixo
button-new = R
    .aria-label = Nova órbita (R)
button-start-view = Vista inicial
    .aria-label = Voltar à vista inicial
button-end = Encerrar
    .aria-label = Encerrar
button-full = Tela cheia
    .aria-label = Tela cheia
button-save = Salvar imagem
    .aria-label = Salvar imagem

## A button that cannot turn further

limit-up = Cima: no limite, vista de perfil (elevação 0)
limit-down = Baixo: no limite, olhando de cima ao longo do eixo z (elevação { $el })
limit-left = Esquerda: no limite (azimute { $az })
limit-right = Direita: no limite (azimute { $az })

## r, the presets, and their refusals

lesson =
    .aria-label = r e o link da imagem
draw = Desenhar
r-slide =
    .aria-label = r, de { $rlo } a { $rhi }
refused-r = r = { $r } foi recusado: r é aceito de { $rlo } a { $rhi }.
refused-r-empty = Um r vazio é recusado: r é aceito de { $rlo } a { $rhi }.
refused-r-second = r = { $r } foi recusado para a segunda imagem: r é aceito de { $rlo } a { $rhi }.
refused-r-second-none = Nenhum r foi dado para a segunda imagem: r é aceito de { $rlo } a { $rhi }.
refused-r-sweep = r = { $r } foi recusado para a varredura: r é aceito de { $rlo } a { $rhi }.
refused-r-sweep-empty = Um r vazio é recusado para a varredura: r é aceito de { $rlo } a { $rhi }.
read-as = “{ $word }” lido como { $r }
preset-19-99 = converge para o ponto fixo no centro de uma das asas
preset-24-74 = surge o caos: a órbita deixa de convergir e preenche as duas asas
preset-28 = o valor usado pelo próprio Lorenz: a borboleta, caótica, que nunca se repete
preset-99-96 = uma janela periódica: um ciclo fechado, uma volta em torno de uma asa e duas em torno da outra
preset-150 = um ciclo simétrico com duas voltas de cada lado

## The address

refused-az = az={ $text } foi recusado: o azimute é um número inteiro de graus de { $min } a { $max }.
refused-el = el={ $text } foi recusado: a elevação é um número inteiro de graus de { $min } a { $max }.
refused-t = t={ $text } foi recusado: o ponto inicial é um número inteiro de segundos de 0 a { $max }.
refused-n = n={ $text } foi recusado: o número de novas órbitas é um número inteiro de 0 a { $max }.
many-orbits = Desenhando a órbita depois de { $n } novas órbitas a partir do ponto inicial: isso pode demorar um pouco.

## Sweep

sweep-from = Varrer r de
sweep-to = a
sweep = Varrer
sweep-stop = Parar

## Play

play = Reproduzir
pause = Pausar
play-at =
    .aria-label = O tempo ao longo da órbita
play-time = t = { $t }
play-speed = Velocidade
speed-1 = 1 unidade de tempo por segundo
speed-5 = 5 unidades de tempo por segundo
speed-whole = a órbita inteira em 3 s
played-whole = A órbita inteira está desenhada: { $span } unidades de tempo.
played-negative = A órbita está desenhada até t = { $t }; seu ponto mais recente está na asa em que x é negativo.
played-positive = A órbita está desenhada até t = { $t }; seu ponto mais recente está na asa em que x é positivo.

## Record: Play or a Sweep as a video or a GIF

record = Gravar
record-cancel = Cancelar
record-of =
    .aria-label = O que gravar
record-play = o que Reproduzir mostra
record-sweep = a varredura
record-as =
    .aria-label = O arquivo a criar
record-video = como vídeo
record-gif = como GIF
record-done =
    .aria-label = Quanto da gravação já foi feito
record-made = Gravado: { $frames } quadros.
record-cancelled = Gravação cancelada: nenhum arquivo foi criado.
record-no-video = Este navegador não consegue criar um vídeo aqui, então o GIF foi escolhido: pressione Gravar de novo.

## Two starts, and the plots

parting =
    .aria-label = Como as órbitas de dois pontos iniciais se afastam
parting-never = Os dois pontos iniciais: em t = 0 as órbitas estão a { $first } de distância; elas nunca se afastam mais de { $apart } nas { $span } unidades de tempo armazenadas.
parting-at = Os dois pontos iniciais: em t = 0 as órbitas estão a { $first } de distância; elas se afastam mais de { $apart } pela primeira vez em t = { $t }.
distance-plot = A distância entre as duas órbitas em função do tempo, em escala logarítmica de { $lo } a { $hi }, com uma linha em { $apart }
plots =
    .aria-label = A órbita no tempo e o mapa dos seus máximos
series-of = Em função do tempo
series-plot = { $name } em função do tempo, ao longo de { $span } unidades de tempo: de { $lo } a { $hi }
series-plot-two = { $name } em função do tempo, ao longo de { $span } unidades de tempo: de { $lo } a { $hi }; junto, pontilhada, a do ponto inicial seguinte
map-plot = O mapa dos máximos de z: { $points } pontos, cada máximo em função do anterior, de { $lo } a { $hi }
map-plot-none = O mapa dos máximos de z: a órbita tem poucos máximos para formar um ponto

## Compare

r2-now = Comparar com r
compare = Comparar
two-starts = Dois pontos iniciais
compare-off = Uma imagem
picture-r = r = { $r }
picture-r-link = r = { $r }, o ponto inicial do link
twin-r-next = r = { $r }, o ponto inicial seguinte
twin-title = A órbita em r = { $r }, girada junto com a que está ao lado

## What the picture shows, in words

caption = r = { $r }, azimute { $az }°, elevação { $el }°
caption-compare = r = { $r } e r = { $r2 }, azimute { $az }°, elevação { $el }°
caption-starts = r = { $r } a partir de dois pontos iniciais, n e n + 1, azimute { $az }°, elevação { $el }°
described = r = { $r }, vista com azimute { $az }° e elevação { $el }°. { $words }
turned = Vista girada para azimute { $az }°, elevação { $el }°.
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = A órbita converge para o ponto fixo perto de { $near } e permanece nele.
orbit-settles-after = A órbita troca de asa { $switches ->
        [1] uma vez
       *[other] { $switches } vezes
    } e depois converge para o ponto fixo perto de { $near } e permanece nele.
orbit-spirals = A órbita se aproxima em espiral do ponto fixo perto de { $near }.
orbit-spirals-after = A órbita troca de asa { $switches ->
        [1] uma vez
       *[other] { $switches } vezes
    } e depois se aproxima em espiral do ponto fixo perto de { $near }.
orbit-cycle-each = A órbita se fecha em um ciclo periódico que dá { $times ->
        [1] uma volta
        [2] duas voltas
        [3] três voltas
        [4] quatro voltas
       *[other] { $times } voltas
    } em torno de cada asa, percorrido repetidamente.
orbit-cycle-one = A órbita se fecha em um ciclo periódico que dá { $times ->
        [1] uma volta
        [2] duas voltas
        [3] três voltas
        [4] quatro voltas
       *[other] { $times } voltas
    } em torno de uma asa, percorrido repetidamente.
orbit-cycle-both = A órbita se fecha em um ciclo periódico que dá { $fewer ->
        [1] uma volta
        [2] duas voltas
        [3] três voltas
        [4] quatro voltas
       *[other] { $fewer } voltas
    } em torno de uma asa e { $more ->
        [1] uma volta
        [2] duas voltas
        [3] três voltas
        [4] quatro voltas
       *[other] { $more } voltas
    } em torno da outra, percorrido repetidamente.
orbit-chaos = A órbita nunca se repete nos seus { $n } passos armazenados: ela é caótica e troca de asa { $switches ->
        [1] uma vez
       *[other] { $switches } vezes
    }, em média a cada { $every } unidades de tempo.
orbit-chaos-never = A órbita nunca se repete nos seus { $n } passos armazenados: ela é caótica e troca de asa 0 vezes.

## Share, embed, save

share = Compartilhar
share-copied = Link copiado: { $url }
share-copy = Copie este link: { $url }
embed = Incorporar
embed-code = Para mostrar esta vista em uma página de curso, cole isto nela:
embed-copy = Copiar
embed-copied = O código de incorporação foi copiado.
embed-selected = O código de incorporação está selecionado: copie-o com o seu navegador.
embed-title = lorenz: o atrator de Lorenz
save-data = Salvar dados
    .aria-label = Salvar dados: os pontos da órbita e os máximos de z, em CSV
saved-title = lorenz: { $caption }
no-download = Se nada foi salvo, este quadro não permite downloads: abra esta vista em uma nova aba, com o link abaixo.
no-full-screen = Este quadro não permite tela cheia: abra esta vista em uma nova aba, com o link abaixo.

## The app, and the program's end

update-ready = Uma nova versão está pronta.
update-now = Recarregar
ended = lorenz foi encerrado.
ended-status = lorenz foi encerrado (status { $status })
not-started = lorenz não foi iniciado.
cannot-start-policy = lorenz não pode ser iniciado aqui: o site que serve esta página não permite WebAssembly, que calcula a imagem (a Content-Security-Policy do site precisa de 'wasm-unsafe-eval' em script-src).
could-not-start = lorenz não pôde ser iniciado: { $what }
again = Começar de novo
another = Outro r

## The help under the picture. <code> marks what is typed as it stands.

help-what = O que é isto
help-intro = Uma órbita das equações de Lorenz dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: 30 mil pontos após o regime transitório, desenhados como uma única linha colorida, junto com os eixos. r é aceito de { $rlo } a { $rhi }, e a faixa interessante vai de 24,74 a 145: abaixo dela a órbita converge para um ponto fixo, acima dela para um ciclo fechado. Informe r no campo (uma vírgula decimal é lida como ponto: 99,96 é 99.96) ou no endereço, junto com a vista: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (azimute de −{ $phmax } a { $phmax } e elevação de 0 a { $thmax }, em graus inteiros); o endereço acompanha a vista e guarda o ponto inicial (<code>t</code>, o segundo do relógio, e <code>n</code>, as novas órbitas desde então), de modo que um link desenha a mesma órbita para todos. Durante a execução, r pode ser alterado ao lado da imagem ou comparado lado a lado com outro r.
help-touch = Toque
help-touch-drag = Arraste um dedo sobre a imagem para girá-la: na horizontal como Esquerda e Direita, na vertical como Cima e Baixo, um grau a cada 4 px percorridos pelo dedo
help-touch-buttons = Os botões: Esquerda e Direita giram a imagem, Cima e Baixo a inclinam, R desenha uma nova órbita, Encerrar encerra o programa (depois, Começar de novo traz a imagem de volta e Outro r pede um novo r)
help-touch-full = Tela cheia mostra só a imagem; o × no canto sai da tela cheia. Salvar imagem guarda a imagem como PNG
help-keys = Teclas (clique na imagem primeiro)
help-keys-turn = Esquerda, Direita: giram a vista um grau em torno do eixo z (azimute de −{ $phmax } a { $phmax })
help-keys-tilt = Cima, Baixo: inclinam um grau, em direção à vista de perfil ou à vista de cima ao longo do eixo z
help-keys-new = R ou r: uma nova órbita a partir de um ponto inicial levemente deslocado
help-keys-end = Esc, Q ou q: encerram o programa (em tela cheia, Esc sai da tela cheia)
help-keys-drag = Ou arraste a imagem com o mouse: um grau a cada 4 px, no sentido indicado pelas teclas de seta
help-keys-buttons = Os botões fazem o mesmo; Encerrar encerra o programa, Tela cheia mostra só a imagem e Salvar imagem guarda a imagem como PNG.
help-offline = Depois de aberta, a página funciona offline, e o navegador pode instalá-la como aplicativo (Adicionar à tela inicial ou Instalar).
app-description = Uma órbita das equações de Lorenz, a borboleta do caos, para o r que você informar, girada por teclas, botões ou com o dedo; funciona offline.
page-description = lorenz desenha uma órbita das equações de Lorenz, a borboleta do caos, para o r que você informar, e a gira com as suas teclas ou o seu dedo. Funciona offline depois de aberto.

## Listen: the orbit as sound

listen = Ouvir
listen-pause = Pausar
listen-at =
    .aria-label = O ponto ouvido ao longo da órbita; as teclas de seta avançam por ela
listen-speed = Velocidade de escuta
listen-speed-slow = 100 passos por segundo
listen-speed-normal = 1000 passos por segundo
listen-speed-fast = 5000 passos por segundo
listen-volume = Volume
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = Este navegador não consegue reproduzir som.
help-listen = Ouvir toca a órbita como som: a altura do som acompanha z, o balanço entre esquerda e direita acompanha x, e um clique marca cada troca de asa. L na imagem inicia e para o som; no controle deslizante, as teclas de seta avançam ao longo da órbita.

## Desktops and installer

desktop-name = Atrator de Lorenz
desktop-generic-name = Visualizador do caos
desktop-comment = Desenhe uma órbita das equações de Lorenz e gire-a com as teclas de seta
desktop-keywords = caos;atrator;borboleta;equações diferenciais;
metainfo-about = Dado um valor do parâmetro r, o lorenz integra as equações de Lorenz e desenha 30000 pontos de uma órbita como uma linha colorida, com os eixos, numa projeção paralela que as teclas de seta giram um grau por vez. R desenha uma nova órbita a partir de um início levemente deslocado.
metainfo-plotter = Cada pixel é posto pelo próprio traçador de linhas do programa, de modo que a mesma órbita dá a mesma imagem em qualquer máquina. De r = 19.99, onde a órbita se assenta num ponto fixo, passando pelo 28 do próprio Lorenz e sua borboleta, até os ciclos periódicos perto de 150, ele mostra como o sistema muda com r:
metainfo-terminal = Ele abre num terminal, que pede o r.
metainfo-caption-window = A borboleta em r = 28, na vista inicial
metainfo-caption-r28-edge = As duas asas lado a lado, giradas com as teclas de seta
metainfo-caption-r99-96 = Uma janela periódica: um único ciclo fechado em r = 99.96

installer-welcome = Isto instala o { $name } { $version }, um visualizador interativo do atrator de Lorenz, só para você ou para todos os usuários deste computador.
installer-welcome-next = Clique em Avançar para continuar.
installer-mode-top = Escolha se deseja instalar o { $name } só para você ou para todos os usuários deste computador.
installer-all-users = Instalar para &todos os usuários deste computador
installer-current-user = Instalar só para &mim
installer-run = Executar o { $name }
installer-desktop-shortcut = Criar um atalho na área de &trabalho
installer-usage = Uso
installer-usage-folder = pasta
installer-switch-silent = silencioso: status 0 se instalado, 2 se nada foi alterado
installer-switch-current-user = só para você, na sua própria pasta de programas
installer-switch-all-users = para todos, em Arquivos de Programas (como administrador)
installer-switch-replace-other = silencioso: remover antes o { $name } instalado na outra opção
installer-switch-allow-older = silencioso: instalar sobre uma versão mais nova
installer-switch-folder = a pasta: por último na linha, sem aspas
installer-switch-help = este texto
installer-un-switch-silent = silencioso: status 0 se removido, 2 se nada foi alterado
installer-un-switch-mode = a instalação só para você; /AllUsers: para todos
installer-un-deployment = As ferramentas de implantação executam a QuietUninstallString da entrada em Aplicativos e recursos, que espera a desinstalação e retorna o status dela.
installer-busy = Outro instalador ou desinstalador do { $name } está em execução: nada foi alterado. Tente de novo quando ele terminar.
installer-not-switch = { $switch } não é uma opção deste programa: nada foi alterado.
installer-both-modes = /CurrentUser e /AllUsers pedem as duas coisas: informe só uma. Nada foi alterado.
installer-folder-last = /D= deve vir por último: o que vem depois é lido como a pasta, { $given }. Nada foi alterado.
installer-in-use = { $file } está em uso: o { $name } ou a janela de console dele está aberta.
installer-in-use-retry = Feche-o e clique em Repetir; Cancelar não altera nada.
installer-in-use-refused = { $file } está em uso: nada foi alterado
installer-no-marker = { $folder } não contém nenhum { $marker } que a nomeie, então nada ali é reconhecido como do { $name }: nada foi removido.
installer-folder-gone = { $folder } não existe mais: os atalhos e a entrada dela são removidos.
installer-not-removed = Não foi possível remover { $file }
installer-for-you = só você
installer-for-everyone = todos os usuários
installer-removing = Removendo o { $name } para { $whom } de { $folder }
installer-remove-failed = Não foi possível remover o { $name } para { $whom } de { $folder }: { $why }
installer-other-mode-silent = O { $name } está instalado para { $whom } em { $other }: /ReplaceOther o remove antes. Nada foi alterado.
installer-newer-silent = O { $name } { $installed } está instalado, mais novo que { $version }: /AllowOlder instala esta por cima. Nada foi alterado.
installer-other-mode = O { $name } já está instalado para { $whom }, em { $other }. Uma instalação basta: remover aquela antes?
installer-other-mode-no = Não, nada é alterado: clique em Voltar para instalar para { $whom } em vez disso.
installer-newer = O { $name } { $installed } está instalado, mais novo que esta { $version }. Instalar a { $version } por cima?
installer-same-names = { $folder } contém { $files } mas nenhuma instalação do { $name } (nenhum { $marker } que a nomeie): o { $name } não sobrescreve nenhum arquivo seu, então nada foi alterado. Escolha outra pasta ou mova esses arquivos.
installer-occupied = { $folder } já contém outros arquivos. Escolha uma pasta vazia ou nova para o { $name }.
installer-not-whole = { $folder } não é um caminho completo: escolha uma pasta com a unidade, como C:\Tools\{ $name }.
installer-no-drive = Não é possível usar { $folder }: não existe a unidade { $drive }.
installer-too-long = { $folder } tem { $length } caracteres: o { $name } e o desinstalador dele só iniciam a partir de uma pasta de no máximo { $max }. Escolha uma mais curta.
installer-percent = { $folder } tem mais de um %, que a linha de comando do Windows lê como uma variável. Escolha uma pasta com no máximo um.
installer-is-file = Não é possível criar { $folder }: { $part } é um arquivo.
installer-not-writable = Não é possível usar { $folder }: não é possível gravar em { $part }.
installer-foreign-link = { $shortcut } é um atalho seu, não o do { $name }, e o { $name } não sobrescreve nenhum arquivo seu: nada foi alterado. Renomeie-o ou remova-o e instale de novo.
installer-own-folder = { $chosen } já contém outros arquivos, que o { $name } deixa como estão: ele vai para uma pasta própria, { $folder }.
installer-own-folder-next = Clique em Instalar para seguir, ou escolha outra pasta.
installer-move = O { $name } está instalado em { $old }. Movê-lo para { $folder }?
installer-move-no = Não, nada é alterado: escolha { $old } para deixá-lo lá.
installer-desktop-kept = { $shortcut } é um atalho seu, que o { $name } deixa como está: nenhum atalho foi criado na área de trabalho.
installer-moving = Movendo o { $name } de { $folder } para { $to }
installer-un-not-installed = { $folder } não é uma pasta onde o { $name } está instalado: nada foi removido.
installer-un-in-place = O desinstalador não pode remover o próprio arquivo de { $folder } enquanto é executado de lá (_?=): execute em vez disso a QuietUninstallString da entrada do { $name } em Aplicativos e recursos. Nada foi removido.
installer-un-no-marker = { $folder } não é uma pasta onde o { $name } está instalado (não contém nenhum { $marker } que a nomeie): nada foi removido.

## Words and smaller misses
refused-starts = starts={ $text } foi recusado: só se mostra starts={ $starts }, o ponto inicial seguinte ao lado da imagem.
said-sweep = A varredura vai de r = { $from } a r = { $to }.
said-swept = A varredura parou em r = { $r }.
said-r = r = { $r } está desenhado.
said-play = A reprodução vai a partir de t = { $t }.

## Numbers
tab-numbers = Números
numbers-ready = Os números em r = { $r } estão prontos.
numbers-lyapunov = Expoentes de Lyapunov ao longo de um tempo de { $time }: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Dois inícios próximos se afastam: a distância entre eles dobra a cada { $doubling } unidades de tempo.
numbers-no-doubling = Nenhuma distância entre inícios próximos cresce: λ1 não é maior que zero.
numbers-dimension = Dimensão de Kaplan-Yorke: { $dimension }.
numbers-origin = origem
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Ponto fixo { $name } ({ $x }; { $y }; { $z }): autovalores { $values }; { $stability }.
numbers-stable = estável
numbers-unstable = instável
numbers-running =
    .aria-label = A estimativa corrente de λ1, assim que for calculada
numbers-running-time = tempo
numbers-running-plot = A estimativa corrente de λ1 ao longo de um tempo de { $time }: { $first } após uma unidade de tempo, { $last } no fim, entre { $lo } e { $hi }.
numbers-diagram =
    .aria-label = O diagrama de órbitas, os máximos de z em função de r: escolha um r para desenhá-lo
numbers-diagram-value = r = { $r }
numbers-diagram-filling = O diagrama de órbitas está sendo calculado: { $done } de { $count } valores de r.
numbers-diagram-said = O diagrama de órbitas: os máximos de z para { $count } valores de r de { $rlo } a { $rhi }, z de { $lo } a { $hi }. Em r = { $r }, o mais próximo do r desenhado agora, z tem { $maxima } máximos.

## Record where the browser makes no video
record-video-none = como vídeo (este navegador não consegue criá-lo)
record-no-video-here = Este navegador não consegue criar um vídeo, então Gravar faz um GIF.

## layout
tabs =
    .aria-label = Tarefas
tab-view = Vista
tab-r = r
tab-time = Tempo
tab-compare = Comparar
tab-sound = Som
tab-share = Compartilhar
tab-language = Idioma

## plots and lesson pace

speed-2 = 2 unidades de tempo por segundo
sweep-speed = Velocidade da varredura
sweep-speed-1 = 1 r por segundo
sweep-speed-5 = 5 r por segundo
sweep-speed-10 = 10 r por segundo
sweep-speed-fast = tão rápido quanto desenha
plot-series-title = { $name } em função do tempo
plot-whole-title = A órbita inteira
plot-this-start = este ponto inicial
plot-next-start = o ponto inicial seguinte
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; o ponto inicial seguinte: { $name } = { $w }
plot-map-title = O mapa dos máximos de z
plot-map-x = máximo n de z
plot-map-y = máximo n + 1 de z
plot-map-at = máximo n de z = { $a }, máximo n + 1 de z = { $b }
plot-distance-title = A distância entre as órbitas dos dois pontos iniciais
plot-distance-y = distância
plot-distance-at = t = { $t }, distância = { $d }
