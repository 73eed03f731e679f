## Desktops and installer

desktop-name = 洛伦茨吸引子
desktop-generic-name = 混沌查看器
desktop-comment = 绘制洛伦茨方程的一条轨道，并用方向键旋转它
desktop-keywords = 混沌;吸引子;蝴蝶;微分方程;
metainfo-about = 给定参数 r 的值，lorenz 对洛伦茨方程积分，并在平行投影中把轨道的 30000 个点连同坐标轴画成一条彩色的线，方向键每次将投影旋转一度。按 R 会从稍加扰动的起点画出一条新轨道。
metainfo-plotter = 每个像素都由程序自己的画线器放置，因此同一条轨道在任何机器上都得到同样的图像。从轨道停在一个不动点上的 r = 19.99，经过洛伦茨本人的 28 和它的蝴蝶，到 150 附近的周期环，它展示系统如何随 r 变化：
metainfo-terminal = 它在终端中启动，终端会询问 r。
metainfo-caption-window = r = 28 时的蝴蝶，初始视图
metainfo-caption-r28-edge = 用方向键转过的两翼并排
metainfo-caption-r99-96 = 一个周期窗口：r = 99.96 时的一个闭合环
metainfo-preset-19-99 = 停在一侧翼中心的不动点上
metainfo-preset-24-74 = 混沌开始：轨道不再停下，填满两翼
metainfo-preset-28 = 洛伦茨本人的取值：蝴蝶，混沌，永不重复
metainfo-preset-99-96 = 一个周期窗口：一个闭合环，绕一侧翼一圈、绕另一侧翼两圈
metainfo-preset-150 = 两侧各有两个环的对称周期环

installer-welcome = 这将为您一人或这台计算机上的所有人安装 { $name } { $version }，一个洛伦茨吸引子的交互式查看器。
installer-welcome-next = 单击“下一步”继续。
installer-mode-top = 请选择只为您自己安装 { $name }，还是为这台计算机的所有用户安装。
installer-all-users = 为使用这台计算机的所有人安装(&A)
installer-current-user = 只为我安装(&M)
installer-run = 运行 { $name }
installer-desktop-shortcut = 创建桌面快捷方式(&D)
installer-usage = 用法
installer-usage-folder = 文件夹
installer-switch-silent = 静默：已安装时状态为 0，未做任何更改时为 2
installer-switch-current-user = 仅为您，安装在您自己的程序文件夹中
installer-switch-all-users = 为所有人，安装在 Program Files 下（以管理员身份）
installer-switch-replace-other = 静默：先删除以另一种方式安装的 { $name }
installer-switch-allow-older = 静默：覆盖安装到较新的版本之上
installer-switch-folder = 文件夹：放在行末，不加引号
installer-switch-help = 本说明
installer-un-switch-silent = 静默：已删除时状态为 0，未做任何更改时为 2
installer-un-switch-mode = 仅为您的安装；/AllUsers：为所有人的安装
installer-un-deployment = 部署工具运行“应用和功能”中该条目的 QuietUninstallString，它会等待卸载结束并返回其状态。
installer-busy = { $name } 的另一个安装程序或卸载程序正在运行：未做任何更改。请在它结束后重试。
installer-not-switch = { $switch } 不是本程序的开关：未做任何更改。
installer-both-modes = /CurrentUser 和 /AllUsers 同时给出：请只给其中一个。未做任何更改。
installer-folder-last = /D= 必须放在最后：其后的内容都被读作文件夹，{ $given }。未做任何更改。
installer-in-use = { $file } 正在使用中：{ $name } 或其控制台窗口处于打开状态。
installer-in-use-retry = 请关闭它，然后单击“重试”；“取消”不做任何更改。
installer-in-use-refused = { $file } 正在使用中：未做任何更改
installer-no-marker = { $folder } 中没有指明它的 { $marker }，因此其中没有任何东西可确认属于 { $name }：未删除任何内容。
installer-folder-gone = { $folder } 已不存在：将删除其快捷方式和条目。
installer-not-removed = 无法删除 { $file }
installer-for-you = 仅您
installer-for-everyone = 所有人
installer-removing = 正在从 { $folder } 删除为 { $whom } 安装的 { $name }
installer-remove-failed = 无法从 { $folder } 删除为 { $whom } 安装的 { $name }：{ $why }
installer-other-mode-silent = { $name } 已为 { $whom } 安装在 { $other }：/ReplaceOther 会先将其删除。未做任何更改。
installer-newer-silent = 已安装 { $name } { $installed }，比 { $version } 更新：/AllowOlder 会将此版本覆盖安装。未做任何更改。
installer-other-mode = { $name } 已为 { $whom } 安装在 { $other }。一个安装就够了：要先删除那一个吗？
installer-other-mode-no = 选“否”不做任何更改：单击“上一步”改为为 { $whom } 安装。
installer-newer = 已安装 { $name } { $installed }，比此版本 { $version } 更新。要在其上安装 { $version } 吗？
installer-same-names = { $folder } 中有 { $files }，但没有 { $name } 的安装（没有指明它的 { $marker }）：{ $name } 不会覆盖您的任何文件，因此未做任何更改。请选择其他文件夹，或移走这些文件。
installer-occupied = { $folder } 中已有其他文件。请为 { $name } 选择一个空的或新的文件夹。
installer-not-whole = { $folder } 不是完整路径：请选择带驱动器的文件夹，例如 C:\Tools\{ $name }。
installer-no-drive = 无法使用 { $folder }：没有驱动器 { $drive }。
installer-too-long = { $folder } 长 { $length } 个字符：{ $name } 及其卸载程序只能从不超过 { $max } 个字符的文件夹启动。请选择更短的文件夹。
installer-percent = { $folder } 中有多个 %，Windows 命令行会将其读作变量。请选择最多只含一个 % 的文件夹。
installer-is-file = 无法创建 { $folder }：{ $part } 是一个文件。
installer-not-writable = 无法使用 { $folder }：无法写入 { $part }。
installer-foreign-link = { $shortcut } 是您自己的快捷方式，不是 { $name } 的，而 { $name } 不会覆盖您的任何文件：未做任何更改。请将其重命名或删除，然后重新安装。
installer-own-folder = { $chosen } 中已有其他文件，{ $name } 不会动它们：它将安装到自己的文件夹 { $folder } 中。
installer-own-folder-next = 单击“安装”继续，或选择其他文件夹。
installer-move = { $name } 已安装在 { $old }。要将其移动到 { $folder } 吗？
installer-move-no = 选“否”不做任何更改：选择 { $old } 可将其保留在原处。
installer-desktop-kept = { $shortcut } 是您自己的快捷方式，{ $name } 保持原样：未创建桌面快捷方式。
installer-moving = 正在将 { $name } 从 { $folder } 移动到 { $to }
installer-un-not-installed = { $folder } 不是安装了 { $name } 的文件夹：未删除任何内容。
installer-un-in-place = 卸载程序从 { $folder } 运行时（_?=）无法删除其自身的文件：请改为运行“应用和功能”中 { $name } 条目的 QuietUninstallString。未删除任何内容。
installer-un-no-marker = { $folder } 不是安装了 { $name } 的文件夹（其中没有指明它的 { $marker }）：未删除任何内容。
