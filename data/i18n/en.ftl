## Desktops and installer
## The menu entry (desktop-), the software centre's entry (metainfo-; its
## name, summary and keywords are the menu entry's) and the Windows
## installer's own texts (installer-; Modern UI translates its pages). One
## line each, no selectors: CMake reads them. The installer's variables:
## $name and $version the program's, $folder the installation's folder;
## the others name what the message says. Shortcut keys: & before a letter.
## English presets are data/presets.txt's lines; metainfo-preset-<r, a dash
## for the point> translates one.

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
