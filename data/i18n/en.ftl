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

## Record: Play or a Sweep as a video or a GIF

record = Record
record-cancel = Cancel
record-of =
    .aria-label = What to record
record-play = what Play shows
record-sweep = the Sweep
record-as =
    .aria-label = The file to make
record-video = as a video
record-gif = as a GIF
record-done =
    .aria-label = How far the recording is
record-made = Recorded: { $frames } frames.
record-cancelled = Recording cancelled: no file was made.
record-no-video = This browser cannot make a video here, so the GIF is chosen: press Record again.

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

## Desktops and installer
## The menu entry (desktop-), the software centre's entry (metainfo-; its
## name, summary and keywords are the menu entry's) and the Windows
## installer's own texts (installer-; Modern UI translates its pages). One
## line each, no selectors: CMake reads them. The installer's variables:
## $name and $version the program's, $folder the installation's folder;
## the others name what the message says. Shortcut keys: & before a letter.
## The software centre's presets take the page's lines, preset-<r, a dash
## for the point>.

desktop-name = Lorenz attractor
desktop-generic-name = Chaos viewer
desktop-comment = Draw an orbit of the Lorenz equations and turn it with the arrow keys
desktop-keywords = chaos;attractor;butterfly;differential equations;
metainfo-about = Given a value of the parameter r, lorenz integrates the Lorenz equations and draws 30000 points of an orbit as a coloured line, with the axes, in a parallel projection that the arrow keys turn one degree at a time. R draws a new orbit from a freshly nudged start.
metainfo-plotter = Every pixel is placed by the program's own line plotter, so the same orbit gives the same picture on every machine. From r = 19.99, where the orbit settles on a fixed point, through Lorenz's own 28 and its butterfly, to the periodic cycles near 150, it shows how the system changes with r:
metainfo-terminal = It starts in a terminal, which asks for r.
metainfo-caption-window = The butterfly at r = 28, at its start view
metainfo-caption-r28-edge = Both wings side by side, turned with the arrow keys
metainfo-caption-r99-96 = A periodic window: one closed cycle at r = 99.96

installer-welcome = This installs { $name } { $version }, an interactive viewer of the Lorenz attractor, for you alone or for everyone on this computer.
installer-welcome-next = Click Next to continue.
installer-mode-top = Select whether you want to install { $name } only for yourself or for all users of this computer.
installer-all-users = Install for &anyone using this computer
installer-current-user = Install just for &me
installer-run = Run { $name }
installer-desktop-shortcut = Create a &desktop shortcut
installer-usage = Usage
installer-usage-folder = folder
installer-switch-silent = silent: status 0 when installed, 2 when nothing was changed
installer-switch-current-user = for you alone, in your own programs folder
installer-switch-all-users = for everyone, under Program Files (as an administrator)
installer-switch-replace-other = silent: first remove { $name } installed for the other choice
installer-switch-allow-older = silent: install over a newer version
installer-switch-folder = the folder: last on the line, without quotes
installer-switch-help = this text
installer-un-switch-silent = silent: status 0 when removed, 2 when nothing was changed
installer-un-switch-mode = the installation for you alone; /AllUsers: for everyone
installer-un-deployment = Deployment tools run the QuietUninstallString of the entry in Apps & features, which waits for the uninstall and returns its status.
installer-busy = Another installer or uninstaller of { $name } is running: nothing was changed. Try again once it has ended.
installer-not-switch = { $switch } is not a switch of this program: nothing was changed.
installer-both-modes = /CurrentUser and /AllUsers ask for both: give one of them. Nothing was changed.
installer-folder-last = /D= must come last: what follows it is read as the folder, { $given }. Nothing was changed.
installer-in-use = { $file } is in use: { $name } or its console window is open.
installer-in-use-retry = Close it, then click Retry; Cancel changes nothing.
installer-in-use-refused = { $file } is in use: nothing was changed
installer-no-marker = { $folder } holds no { $marker } naming it, so nothing there is known to be { $name }'s: nothing was removed.
installer-folder-gone = { $folder } is gone: its shortcuts and its entry are removed.
installer-not-removed = { $file } could not be removed
installer-for-you = you alone
installer-for-everyone = everyone
installer-removing = Removing { $name } for { $whom } from { $folder }
installer-remove-failed = { $name } for { $whom } could not be removed from { $folder }: { $why }
installer-other-mode-silent = { $name } is installed for { $whom } in { $other }: /ReplaceOther removes it first. Nothing was changed.
installer-newer-silent = { $name } { $installed } is installed, newer than { $version }: /AllowOlder installs this over it. Nothing was changed.
installer-other-mode = { $name } is already installed for { $whom }, in { $other }. One installation is enough: remove that one first?
installer-other-mode-no = No changes nothing: click Back to install for { $whom } instead.
installer-newer = { $name } { $installed } is installed, newer than this { $version }. Install { $version } over it?
installer-same-names = { $folder } holds { $files } but no installation of { $name } (no { $marker } naming it): { $name } writes over no file of yours, so nothing was changed. Choose another folder, or move those files.
installer-occupied = { $folder } already holds other files. Choose an empty or new folder for { $name }.
installer-not-whole = { $folder } is not a whole path: choose a folder with its drive, like C:\Tools\{ $name }.
installer-no-drive = { $folder } cannot be used: there is no drive { $drive }.
installer-too-long = { $folder } is { $length } characters long: { $name } and its uninstaller start only from a folder of at most { $max }. Choose a shorter one.
installer-percent = { $folder } has more than one %, which Windows' command line reads as a variable. Choose a folder with one at most.
installer-is-file = { $folder } cannot be made: { $part } is a file.
installer-not-writable = { $folder } cannot be used: { $part } cannot be written.
installer-foreign-link = { $shortcut } is a shortcut of yours, not { $name }'s own, and { $name } writes over no file of yours: nothing was changed. Rename or remove it, then install again.
installer-own-folder = { $chosen } already holds other files, which { $name } leaves alone: it goes into a folder of its own, { $folder }.
installer-own-folder-next = Click Install to go on, or choose another folder.
installer-move = { $name } is installed in { $old }. Move it to { $folder }?
installer-move-no = No changes nothing: choose { $old } to keep it there.
installer-desktop-kept = { $shortcut } is a shortcut of yours, which { $name } leaves as it is: no desktop shortcut was made.
installer-moving = Moving { $name } from { $folder } to { $to }
installer-un-not-installed = { $folder } is not a folder where { $name } is installed: nothing was removed.
installer-un-in-place = The uninstaller cannot remove its own file from { $folder } while it runs from there (_?=): run the QuietUninstallString of { $name }'s entry in Apps & features instead. Nothing was removed.
installer-un-no-marker = { $folder } is not a folder where { $name } is installed (it holds no { $marker } naming it): nothing was removed.

## Words and smaller misses: a starts that the address may not ask for;
## what the live regions say when a sweep or a play starts and stops and
## when an r is drawn
refused-starts = starts={ $text } is refused: only starts={ $starts } is shown, the next start beside the picture.
said-sweep = The sweep runs from r = { $from } to r = { $to }.
said-swept = The sweep stopped at r = { $r }.
said-r = r = { $r } is drawn.
said-play = Play runs from t = { $t }.

## Numbers
tab-numbers = Numbers
numbers-ready = The numbers at r = { $r } are ready.
numbers-lyapunov = Lyapunov exponents over a time of { $time }: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }.
numbers-doubling = Two nearby starts part: their distance doubles every { $doubling } time units.
numbers-no-doubling = No distance between nearby starts grows: λ1 is not above zero.
numbers-dimension = Kaplan–Yorke dimension: { $dimension }.
numbers-origin = origin
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = Fixed point { $name } ({ $x }, { $y }, { $z }): eigenvalues { $values }; { $stability }.
numbers-stable = stable
numbers-unstable = unstable
numbers-running =
    .aria-label = The running estimate of λ1, once it is computed
numbers-running-time = time
numbers-running-plot = The running estimate of λ1 over a time of { $time }: { $first } after one time unit, { $last } at the end, between { $lo } and { $hi }.
numbers-diagram =
    .aria-label = The orbit diagram, the maxima of z against r: pick an r to draw it
numbers-diagram-value = r = { $r }
numbers-diagram-filling = The orbit diagram is being computed: { $done } of { $count } values of r.
numbers-diagram-said = The orbit diagram: the maxima of z for { $count } values of r from { $rlo } to { $rhi }, z from { $lo } to { $hi }. At r = { $r }, nearest the r drawn now, z has { $maxima } maxima.

## Record where the browser makes no video
record-video-none = as a video (this browser cannot make one)
record-no-video-here = This browser cannot make a video, so Record makes a GIF.

## layout
tabs =
    .aria-label = Tasks
tab-view = View
tab-r = r
tab-time = Time
tab-compare = Compare
tab-sound = Sound
tab-share = Share
tab-language = Language

## plots and lesson pace

speed-2 = 2 time units a second
sweep-speed = Sweep speed
sweep-speed-1 = 1 r a second
sweep-speed-5 = 5 r a second
sweep-speed-10 = 10 r a second
sweep-speed-fast = as fast as it draws
plot-series-title = { $name } against time
plot-whole-title = The whole orbit
plot-this-start = this start
plot-next-start = the next start
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; the next start: { $name } = { $w }
plot-map-title = The map of the maxima of z
plot-map-x = z maximum n
plot-map-y = z maximum n + 1
plot-map-at = z maximum n = { $a }, z maximum n + 1 = { $b }
plot-distance-title = The distance between the two starts
plot-distance-y = distance
plot-distance-at = t = { $t }, distance = { $d }
