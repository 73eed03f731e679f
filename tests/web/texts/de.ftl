desktop-comment =
    Zeichnet eine Bahn der Lorenz-Gleichungen
    und dreht sie mit den Pfeiltasten
desktop-generic-name = { 1 ->
    [one] Chaos-Betrachter
   *[other] Chaos-Betrachter (mehrere)
}
installer-run = { 1 ->
    [one] { $name } starten
   *[other] { $name } jetzt starten
}
