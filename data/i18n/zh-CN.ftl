## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz：洛伦兹吸引子
language = 语言
view-link = 在新标签页中打开此视图
screen =
    .aria-label = 洛伦兹吸引子的一条轨道；用方向键或在图上拖动可以旋转它
leave =
    .aria-label = 退出全屏
fold =
    .aria-label = 隐藏说明

## 图旁边的按钮

button-left = 左
    .aria-label = 向左转
button-right = 右
    .aria-label = 向右转
button-up = 上
    .aria-label = 向上倾斜
button-down = 下
    .aria-label = 向下倾斜
button-new = R
    .aria-label = 新轨道 (R)
button-start-view = 初始视图
    .aria-label = 回到初始视图
button-end = 结束
    .aria-label = 结束
button-full = 全屏
    .aria-label = 全屏
button-save = 保存图片
    .aria-label = 保存图片

## 不能再转动的按钮

limit-up = 上：已到极限，正侧视（仰角 0）
limit-down = 下：已到极限，沿 z 轴向下看（仰角 { $el }）
limit-left = 左：已到极限（方位角 { $az }）
limit-right = 右：已到极限（方位角 { $az }）

## r、预设值及拒绝的输入

lesson =
    .aria-label = r 以及图片的链接
draw = 绘制
r-slide =
    .aria-label = r，从 { $rlo } 到 { $rhi }
refused-r = 不接受 r = { $r }：r 的取值范围是 { $rlo } 到 { $rhi }。
refused-r-empty = 不接受空的 r：r 的取值范围是 { $rlo } 到 { $rhi }。
refused-r-second = 第二幅图不接受 r = { $r }：r 的取值范围是 { $rlo } 到 { $rhi }。
refused-r-second-none = 没有给出第二幅图的 r：r 的取值范围是 { $rlo } 到 { $rhi }。
refused-r-sweep = 扫描不接受 r = { $r }：r 的取值范围是 { $rlo } 到 { $rhi }。
refused-r-sweep-empty = 扫描不接受空的 r：r 的取值范围是 { $rlo } 到 { $rhi }。
read-as = “{ $word }”读作 { $r }
preset-19-99 = 稳定到一侧翼中心的不动点
preset-24-74 = 混沌开始：轨道不再稳定下来，布满两侧的翼
preset-28 = 洛伦兹本人所用的值：蝴蝶，混沌，永不重复
preset-99-96 = 周期窗口：一条闭合的周期轨道，绕一侧翼一圈，绕另一侧翼两圈
preset-150 = 对称的周期轨道，每侧各有两个环

## 地址

refused-az = 不接受 az={ $text }：方位角是 { $min } 到 { $max } 之间的整数度数。
refused-el = 不接受 el={ $text }：仰角是 { $min } 到 { $max } 之间的整数度数。
refused-t = 不接受 t={ $text }：起点是 0 到 { $max } 之间的整数秒数。
refused-n = 不接受 n={ $text }：新轨道数是 0 到 { $max } 之间的整数。
many-orbits = 正在绘制从起点开始经过 { $n } 次新轨道之后的轨道：这需要一些时间。

## 扫描

sweep-from = 扫描 r，从
sweep-to = 到
sweep = 扫描
sweep-stop = 停止

## 播放

play = 播放
pause = 暂停
play-at =
    .aria-label = 沿轨道的时间
play-time = t = { $t }
play-speed = 速度
speed-1 = 每秒 1 个时间单位
speed-5 = 每秒 5 个时间单位
speed-whole = 3 秒内画完整条轨道
played-whole = 整条轨道已画完：{ $span } 个时间单位。
played-negative = 轨道已画到 t = { $t }；最新的点在 x 为负的那一侧翼上。
played-positive = 轨道已画到 t = { $t }；最新的点在 x 为正的那一侧翼上。

## Record: Play or a Sweep as a video or a GIF

record = 录制
record-cancel = 取消
record-of =
    .aria-label = 录制内容
record-play = 播放所显示的内容
record-sweep = 扫描
record-as =
    .aria-label = 要生成的文件
record-video = 为视频
record-gif = 为 GIF
record-done =
    .aria-label = 录制进度
record-made = 已录制：{ $frames } 帧。
record-cancelled = 录制已取消：未生成文件。
record-no-video = 此浏览器无法在此生成视频，因此已选择 GIF：请再次按“录制”。

## 两个初始点与曲线图

parting =
    .aria-label = 两个初始点的轨道如何分离
parting-never = 两个初始点：t = 0 时两条轨道相距 { $first }；在保存的 { $span } 个时间单位内，它们的距离从未超过 { $apart }。
parting-at = 两个初始点：t = 0 时两条轨道相距 { $first }；在 t = { $t } 时，它们的距离首次超过 { $apart }。
distance-plot = 两条轨道的距离随时间的变化，对数坐标，从 { $lo } 到 { $hi }，在 { $apart } 处画有一条线
plots =
    .aria-label = 轨道随时间的变化，以及其极大值映射图
series-of = 随时间变化
series-plot = { $name } 随时间的变化，共 { $span } 个时间单位：从 { $lo } 到 { $hi }
series-plot-two = { $name } 随时间的变化，共 { $span } 个时间单位：从 { $lo } 到 { $hi }；下一个初始点的曲线以虚线同时画出
map-plot = z 的极大值映射图：{ $points } 个点，每个极大值对应前一个极大值，从 { $lo } 到 { $hi }
map-plot-none = z 的极大值映射图：轨道的极大值太少，连一个点都画不出

## 比较

r2-now = 与此 r 比较
compare = 比较
two-starts = 两个初始点
compare-off = 单幅图
picture-r = r = { $r }
picture-r-link = r = { $r }，链接的初始点
twin-r-next = r = { $r }，下一个初始点
twin-title = r = { $r } 的轨道，与旁边的图一起旋转

## 用文字描述图的内容

caption = r = { $r }，方位角 { $az }°，仰角 { $el }°
caption-compare = r = { $r } 和 r = { $r2 }，方位角 { $az }°，仰角 { $el }°
caption-starts = r = { $r }，两个初始点 n 和 n + 1，方位角 { $az }°，仰角 { $el }°
described = r = { $r }，从方位角 { $az }°、仰角 { $el }° 观察。{ $words }
turned = 已转到方位角 { $az }°，仰角 { $el }°。
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = 轨道稳定到 { $near } 附近的不动点，并停留在那里。
orbit-settles-after = 轨道在两翼之间切换 { $switches } 次，然后稳定到 { $near } 附近的不动点，并停留在那里。
orbit-spirals = 轨道螺旋式地趋向 { $near } 附近的不动点。
orbit-spirals-after = 轨道在两翼之间切换 { $switches } 次，然后螺旋式地趋向 { $near } 附近的不动点。
orbit-cycle-each = 轨道闭合成一条周期轨道，绕每一侧翼各转{ $times ->
        [1] 一圈
        [2] 两圈
        [3] 三圈
        [4] 四圈
       *[other] { $times }圈
    }，一遍又一遍地重复。
orbit-cycle-one = 轨道闭合成一条周期轨道，绕一侧翼转{ $times ->
        [1] 一圈
        [2] 两圈
        [3] 三圈
        [4] 四圈
       *[other] { $times }圈
    }，一遍又一遍地重复。
orbit-cycle-both = 轨道闭合成一条周期轨道，绕一侧翼转{ $fewer ->
        [1] 一圈
        [2] 两圈
        [3] 三圈
        [4] 四圈
       *[other] { $fewer }圈
    }，绕另一侧翼转{ $more ->
        [1] 一圈
        [2] 两圈
        [3] 三圈
        [4] 四圈
       *[other] { $more }圈
    }，一遍又一遍地重复。
orbit-chaos = 轨道在保存的 { $n } 步中从不重复：它是混沌的，在两翼之间切换了 { $switches } 次，大约每 { $every } 个时间单位切换一次。
orbit-chaos-never = 轨道在保存的 { $n } 步中从不重复：它是混沌的，在两翼之间切换了 0 次。

## 分享、嵌入、保存

share = 分享
share-copied = 链接已复制：{ $url }
share-copy = 请复制此链接：{ $url }
embed = 嵌入
embed-code = 要在课程网页中显示此视图，请将以下代码粘贴到网页中：
embed-copy = 复制
embed-copied = 嵌入代码已复制。
embed-selected = 嵌入代码已选中：请用浏览器复制。
embed-title = lorenz：洛伦兹吸引子
save-data = 保存数据
    .aria-label = 保存数据：轨道上的点和 z 的极大值，CSV 格式
saved-title = lorenz: { $caption }
no-download = 如果没有保存任何文件，说明此框架不允许下载：请通过下面的链接在新标签页中打开此视图。
no-full-screen = 此框架不允许全屏：请通过下面的链接在新标签页中打开此视图。

## 应用与程序的结束

update-ready = 新版本已就绪。
update-now = 重新加载
ended = lorenz 已结束。
ended-status = lorenz 已结束（状态 { $status }）
not-started = lorenz 没有启动。
cannot-start-policy = lorenz 无法在此启动：提供此页面的网站不允许使用 WebAssembly，而图像需要它来计算（该网站的 Content-Security-Policy 需要在 script-src 中加入 'wasm-unsafe-eval'）。
could-not-start = lorenz 无法启动：{ $what }
again = 重新开始
another = 换一个 r

## 图下方的帮助。<code> 标出按原样输入的内容。

help-what = 这是什么
help-intro = 洛伦兹方程 dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z 的一条轨道：去掉暂态过程后的 30000 个点，连同坐标轴画成一条彩色的线。r 的取值范围是 { $rlo } 到 { $rhi }，其中 24.74 到 145 是最有意思的区间：低于此区间，轨道稳定到一个不动点；高于此区间，轨道稳定到一条闭合的周期轨道。可以在输入框中给出 r（小数逗号按小数点读取：99,96 即 99.96），也可以在地址中连同视图一起给出：<code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code>（方位角 −{ $phmax } 到 { $phmax }，仰角 0 到 { $thmax }，均为整数度）；地址随视图更新，并保存初始点（<code>t</code> 为时钟的秒数，<code>n</code> 为此后的新轨道数），所以同一个链接对每个人都画出同一条轨道。运行时，可以在图旁边更改 r，或与另一个 r 并排比较。
help-touch = 触摸
help-touch-drag = 用一根手指在图上拖动即可旋转：横向拖动相当于“左”和“右”，上下拖动相当于“上”和“下”，手指每移动 4 px 转动 1 度
help-touch-buttons = 按钮：“左”和“右”旋转，“上”和“下”倾斜，“R”画一条新轨道，“结束”结束程序（之后“重新开始”会恢复图像，“换一个 r”会询问 r 的值）
help-touch-full = “全屏”只显示图像；点击角上的 × 退出全屏。“保存图片”将其保存为 PNG
help-keys = 按键（请先点击图像）
help-keys-turn = 左、右：绕 z 轴将视图转动 1 度（方位角 −{ $phmax } 到 { $phmax }）
help-keys-tilt = 上、下：倾斜 1 度，转向正侧视或沿 z 轴向下看
help-keys-new = R 或 r：从一个重新微调过的初始点画一条新轨道
help-keys-end = Esc、Q 或 q：结束程序（全屏时，Esc 退出全屏）
help-keys-drag = 也可以用鼠标拖动图像：每 4 px 转动 1 度，方向与方向键一致
help-keys-buttons = 按钮的作用相同；“结束”结束程序，“全屏”只显示图像，“保存图片”将其保存为 PNG。
help-offline = 页面打开一次后即可离线使用，浏览器还可以将其安装为应用（“添加到主屏幕”或“安装”）。
app-description = 洛伦兹方程的一条轨道——混沌的蝴蝶，按你给出的 r 绘制，可用按键、按钮或手指旋转；可离线使用。
page-description = lorenz 根据你给出的 r 画出洛伦兹方程的一条轨道，即混沌的蝴蝶，并可用按键或手指旋转它。打开一次后即可离线使用。

## 聆听：把轨道变成声音

listen = 聆听
listen-pause = 暂停
listen-at =
    .aria-label = 沿轨道听到的点；用方向键沿轨道移动
listen-speed = 聆听速度
listen-speed-slow = 每秒 100 步
listen-speed-normal = 每秒 1000 步
listen-speed-fast = 每秒 5000 步
listen-volume = 音量
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = 此浏览器无法播放声音。
help-listen = “聆听”把轨道播放成声音：音高随 z 变化，左右声道随 x 变化，每次换翼时发出一声咔嗒声。在图像上按 L 开始或停止；在其滑块上，用方向键沿轨道逐步移动。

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

## Words and smaller misses
refused-starts = 不接受 starts={ $text }：只显示 starts={ $starts }，即图旁的下一个初始点。
said-sweep = 扫描进行中：从 r = { $from } 到 r = { $to }。
said-swept = 扫描停在 r = { $r }。
said-r = 已画出 r = { $r }。
said-play = 从 t = { $t } 开始播放。

## Numbers
tab-numbers = 数值
numbers-ready = r = { $r } 处的数值已算好。
numbers-lyapunov = 在 { $time } 的时间上的李雅普诺夫指数：λ1 = { $l1 }，λ2 = { $l2 }，λ3 = { $l3 }。
numbers-doubling = 两个相近的起点会分开：它们的距离每 { $doubling } 个时间单位翻一倍。
numbers-no-doubling = 相近起点之间的距离都不增长：λ1 不大于零。
numbers-dimension = 卡普兰–约克维数：{ $dimension }。
numbers-origin = 原点
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = 不动点 { $name }（{ $x }, { $y }, { $z }）：特征值 { $values }；{ $stability }。
numbers-stable = 稳定
numbers-unstable = 不稳定
numbers-running =
    .aria-label = λ1 的逐步估计，算好后显示
numbers-running-time = 时间
numbers-running-plot = 在 { $time } 的时间上 λ1 的逐步估计：一个时间单位后为 { $first }，最后为 { $last }，介于 { $lo } 和 { $hi } 之间。
numbers-diagram =
    .aria-label = 轨道图，z 的极大值随 r 的变化：选一个 r 即可绘制它
numbers-diagram-value = r = { $r }
numbers-diagram-filling = 正在计算轨道图：r 的 { $count } 个值中已算 { $done } 个。
numbers-diagram-said = 轨道图：r 从 { $rlo } 到 { $rhi } 的 { $count } 个值上 z 的极大值，z 从 { $lo } 到 { $hi }。在最接近当前所绘 r 的 r = { $r } 处，z 有 { $maxima } 个极大值。

## Record where the browser makes no video
record-video-none = 为视频（此浏览器无法生成）
record-no-video-here = 此浏览器无法生成视频，因此“录制”将生成 GIF。

## layout
tabs =
    .aria-label = 任务
tab-view = 视图
tab-r = r
tab-time = 时间
tab-compare = 比较
tab-sound = 声音
tab-share = 分享
tab-language = 语言

## plots and lesson pace

speed-2 = 每秒 2 个时间单位
sweep-speed = 扫描速度
sweep-speed-1 = 每秒 r 变化 1
sweep-speed-5 = 每秒 r 变化 5
sweep-speed-10 = 每秒 r 变化 10
sweep-speed-fast = 画多快就扫多快
plot-series-title = { $name } 随时间变化
plot-whole-title = 整条轨道
plot-this-start = 这个初始点
plot-next-start = 下一个初始点
plot-at = t = { $t }，{ $name } = { $v }
plot-at-two = t = { $t }，{ $name } = { $v }；下一个初始点：{ $name } = { $w }
plot-map-title = z 的极大值映射图
plot-map-x = z 的第 n 个极大值
plot-map-y = z 的第 n + 1 个极大值
plot-map-at = z 的第 n 个极大值 = { $a }，第 n + 1 个极大值 = { $b }
plot-distance-title = 两个初始点的轨道之间的距离
plot-distance-y = 距离
plot-distance-at = t = { $t }，距离 = { $d }
