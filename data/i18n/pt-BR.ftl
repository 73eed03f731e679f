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
metainfo-preset-19-99 = assenta no ponto fixo no centro de uma asa
metainfo-preset-24-74 = o caos começa: a órbita não se assenta mais e preenche as duas asas
metainfo-preset-28 = o valor do próprio Lorenz: a borboleta, caótica, que nunca se repete
metainfo-preset-99-96 = uma janela periódica: um único ciclo fechado, uma volta em torno de uma asa e duas em torno da outra
metainfo-preset-150 = um ciclo simétrico com dois laços de cada lado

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
