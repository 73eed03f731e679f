# A catalogue as a translator may write it: multiline patterns and select
# expressions in the messages that the desktops take.
desktop-name = Lorenz attractor
desktop-generic-name = { 2 ->
    [one] Chaos viewer
   *[other] Chaos viewers
}
desktop-comment =
    Draw an orbit of the Lorenz equations
    and turn it with the arrow keys
desktop-keywords = chaos;attractor;
metainfo-about = About & more
metainfo-plotter = The plotter
metainfo-terminal = { $terminal ->
    [yes] It starts in a terminal.
   *[other] It starts in a terminal, which asks for r.
}
installer-run =
    Run { $name }
    now
