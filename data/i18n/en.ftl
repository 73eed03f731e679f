## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: the Lorenz attractor
language = Language
view-link = Open this view in a new tab
screen =
    .aria-label = An orbit of the Lorenz attractor; the arrow keys or a drag across it turn it
leave =
    .aria-label = Leave full screen
fold =
    .aria-label = Hide the caption

## The buttons beside the picture

button-left = Left
    .aria-label = Turn left
button-right = Right
    .aria-label = Turn right
button-up = Up
    .aria-label = Tilt up
button-down = Down
    .aria-label = Tilt down
button-new = R
    .aria-label = New orbit (R)
button-start-view = Start view
    .aria-label = Back to the start view
button-end = End
    .aria-label = End
button-full = Full screen
    .aria-label = Full screen
button-save = Save picture
    .aria-label = Save picture

## A button that cannot turn further

limit-up = Up: at its limit, edge-on (elevation 0)
limit-down = Down: at its limit, looking down the z axis (elevation { $el })
limit-left = Left: at its limit (azimuth { $az })
limit-right = Right: at its limit (azimuth { $az })

## r, the presets, and their refusals

lesson =
    .aria-label = r, and the picture's link
draw = Draw
r-slide =
    .aria-label = r, from { $rlo } to { $rhi }
refused-r = r = { $r } is refused: r is accepted from { $rlo } to { $rhi }.
refused-r-empty = An empty r is refused: r is accepted from { $rlo } to { $rhi }.
refused-r-second = r = { $r } is refused for the second picture: r is accepted from { $rlo } to { $rhi }.
refused-r-second-none = No r is given for the second picture: r is accepted from { $rlo } to { $rhi }.
refused-r-sweep = r = { $r } is refused for the sweep: r is accepted from { $rlo } to { $rhi }.
refused-r-sweep-empty = An empty r is refused for the sweep: r is accepted from { $rlo } to { $rhi }.
read-as = “{ $word }” read as { $r }
preset-19-99 = settles into the fixed point at the centre of one wing
preset-24-74 = chaos sets in: the orbit no longer settles and fills both wings
preset-28 = Lorenz's own value: the butterfly, chaotic, never repeating
preset-99-96 = a periodic window: one closed cycle, once round one wing and twice round the other
preset-150 = a symmetric cycle with two loops on each side

## The address

refused-az = az={ $text } is refused: the azimuth is a whole number of degrees from { $min } to { $max }.
refused-el = el={ $text } is refused: the elevation is a whole number of degrees from { $min } to { $max }.
refused-t = t={ $text } is refused: the start is a whole number of seconds from 0 to { $max }.
refused-n = n={ $text } is refused: the number of new orbits is a whole number from 0 to { $max }.
many-orbits = Drawing the orbit after { $n } new orbits from the start: this takes a while.

## Sweep

sweep-from = Sweep r from
sweep-to = to
sweep = Sweep
sweep-stop = Stop

## Play

play = Play
pause = Pause
play-at =
    .aria-label = The time along the orbit
play-time = t = { $t }
play-speed = Speed
speed-1 = 1 time unit a second
speed-5 = 5 time units a second
speed-whole = the whole orbit in 3 s
played-whole = The whole orbit is drawn: { $span } time units.
played-negative = The orbit is drawn up to t = { $t }; its newest point is on the wing where x is negative.
played-positive = The orbit is drawn up to t = { $t }; its newest point is on the wing where x is positive.

## Two starts, and the plots

parting =
    .aria-label = How two starts part
parting-never = The two starts: at t = 0 the orbits are { $first } apart; they are never more than { $apart } apart in the { $span } time units stored.
parting-at = The two starts: at t = 0 the orbits are { $first } apart; they are first more than { $apart } apart at t = { $t }.
distance-plot = The distance of the two orbits against time, on a log scale from { $lo } to { $hi }, with a line at { $apart }
plots =
    .aria-label = The orbit in time, and the map of its maxima
series-of = Against time
series-plot = { $name } against time, over { $span } time units: from { $lo } to { $hi }
series-plot-two = { $name } against time, over { $span } time units: from { $lo } to { $hi }; the next start's, dotted, with it
map-plot = The map of the maxima of z: { $points } points, each maximum against the one before, from { $lo } to { $hi }
map-plot-none = The map of the maxima of z: the orbit has too few maxima for one point

## Compare

r2-now = Compare with r
compare = Compare
two-starts = Two starts
compare-off = One picture
picture-r = r = { $r }
picture-r-link = r = { $r }, the link's start
twin-r-next = r = { $r }, the next start
twin-title = The orbit at r = { $r }, turned with the one beside it

## What the picture shows, in words

caption = r = { $r }, azimuth { $az }°, elevation { $el }°
caption-compare = r = { $r } and r = { $r2 }, azimuth { $az }°, elevation { $el }°
caption-starts = r = { $r } from two starts, n and n + 1, azimuth { $az }°, elevation { $el }°
described = r = { $r }, seen from azimuth { $az }° and elevation { $el }°. { $words }
turned = Turned to azimuth { $az }°, elevation { $el }°.
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = The orbit settles into the fixed point near { $near } and stays there.
orbit-settles-after = The orbit switches wings { $switches } times, then settles into the fixed point near { $near } and stays there.
orbit-spirals = The orbit spirals in towards the fixed point near { $near }.
orbit-spirals-after = The orbit switches wings { $switches } times, then spirals in towards the fixed point near { $near }.
orbit-cycle-each = The orbit closes into a periodic cycle that goes { $times ->
        [1] once
        [2] twice
        [3] three times
        [4] four times
       *[other] { $times } times
    } round each wing, traced over and over.
orbit-cycle-one = The orbit closes into a periodic cycle that goes { $times ->
        [1] once
        [2] twice
        [3] three times
        [4] four times
       *[other] { $times } times
    } round one wing, traced over and over.
orbit-cycle-both = The orbit closes into a periodic cycle that goes { $fewer ->
        [1] once
        [2] twice
        [3] three times
        [4] four times
       *[other] { $fewer } times
    } round one wing and { $more ->
        [1] once
        [2] twice
        [3] three times
        [4] four times
       *[other] { $more } times
    } round the other, traced over and over.
orbit-chaos = The orbit never repeats in its { $n } stored steps: it is chaotic and switches wings { $switches } times, about every { $every } time units.
orbit-chaos-never = The orbit never repeats in its { $n } stored steps: it is chaotic and switches wings 0 times.

## Share, embed, save

share = Share
share-copied = Link copied: { $url }
share-copy = Copy this link: { $url }
embed = Embed
embed-code = To show this view in a course page, paste this into it:
embed-copy = Copy
embed-copied = The embed code is copied.
embed-selected = The embed code is selected: copy it with your browser.
embed-title = lorenz: the Lorenz attractor
save-data = Save data
    .aria-label = Save data: the orbit's points and the maxima of z, as CSV
saved-title = lorenz: { $caption }
no-download = If nothing was saved, this frame does not allow downloads: open this view in a new tab, with the link below.
no-full-screen = This frame does not allow full screen: open this view in a new tab, with the link below.

## The app, and the program's end

update-ready = A new version is ready.
update-now = Reload
ended = lorenz ended.
ended-status = lorenz ended (status { $status })
not-started = lorenz did not start.
cannot-start-policy = lorenz cannot start here: the site that serves this page does not allow WebAssembly, which computes the picture (its Content-Security-Policy needs 'wasm-unsafe-eval' in script-src).
could-not-start = lorenz could not start: { $what }
again = Start again
another = Another r

## The help under the picture. <code> marks what is typed as it stands.

help-what = What this is
help-intro = An orbit of the Lorenz equations dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z: 30000 points after a transient, drawn as one coloured line with the axes. r is accepted from { $rlo } to { $rhi }, and 24.74 to 145 is the interesting range: below it the orbit settles on a fixed point, above it on a closed cycle. Give r in the field (a decimal comma is read as a point: 99,96 is 99.96), or in the address with the view: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (azimuth −{ $phmax } to { $phmax } and elevation 0 to { $thmax }, in whole degrees); the address follows the view and keeps the start (<code>t</code>, the clock's second, and <code>n</code>, the new orbits since), so a link draws the same orbit for everyone. While it runs, r can be changed beside the picture, or compared with another r side by side.
help-touch = Touch
help-touch-drag = Drag one finger across the picture to turn it: sideways as Left and Right, up and down as Up and Down, one degree for every 4 px that the finger travels
help-touch-buttons = The buttons: Left and Right turn it, Up and Down tilt it, R draws a new orbit, End ends the program (Start again then brings the picture back, Another r asks for r)
help-touch-full = Full screen shows the picture alone; × in its corner leaves it. Save picture keeps it as a PNG
help-keys = Keys (click the picture first)
help-keys-turn = Left, Right: turn the view by one degree about the z axis (azimuth −{ $phmax } to { $phmax })
help-keys-tilt = Up, Down: tilt by one degree, towards edge-on or towards looking down the z axis
help-keys-new = R or r: a new orbit from a freshly nudged start
help-keys-end = Esc, Q or q: end the program (in full screen, Esc leaves full screen)
help-keys-drag = Or drag the picture with the mouse: one degree for every 4 px, the way the arrow keys point
help-keys-buttons = The buttons do the same; End ends the program, Full screen shows the picture alone and Save picture keeps it as a PNG.
help-offline = Once opened, the page works offline, and a browser can install it as an app (Add to Home Screen, or Install).
# The installed app's description, where a system shows it
app-description = An orbit of the Lorenz equations, the butterfly of chaos, for the r you give, turned by keys, buttons or a finger; works offline.
page-description = lorenz draws an orbit of the Lorenz equations, the butterfly of chaos, for the r you give, and turns it under your keys or finger. It works offline once opened.

## Listen: the orbit as sound

listen = Listen
listen-pause = Pause
listen-at =
    .aria-label = The point heard along the orbit; the arrow keys step along it
listen-speed = Listening speed
listen-speed-slow = 100 steps a second
listen-speed-normal = 1000 steps a second
listen-speed-fast = 5000 steps a second
listen-volume = Volume
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = This browser cannot play sound.
help-listen = Listen plays the orbit as sound: the pitch follows z, left and right follow x, and a click marks each change of wing. L on the picture starts and stops it; on its slider the arrow keys step along the orbit.
