## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: ローレンツ・アトラクタ
language = 言語
view-link = この表示を新しいタブで開く
screen =
    .aria-label = ローレンツ・アトラクタの軌道。矢印キーまたはドラッグで回転します
leave =
    .aria-label = 全画面表示を終了
fold =
    .aria-label = 説明を隠す

## 画像の横のボタン

button-left = 左
    .aria-label = 左に回す
button-right = 右
    .aria-label = 右に回す
button-up = 上
    .aria-label = 上に傾ける
button-down = 下
    .aria-label = 下に傾ける
button-new = R
    .aria-label = 新しい軌道 (R)
button-start-view = 初期表示
    .aria-label = 初期表示に戻す
button-end = 終了
    .aria-label = 終了
button-full = 全画面
    .aria-label = 全画面表示
button-save = 画像を保存
    .aria-label = 画像を保存

## これ以上回せないボタン

limit-up = 上: 限界です。真横から見ています (仰角 0)
limit-down = 下: 限界です。z 軸に沿って真上から見下ろしています (仰角 { $el })
limit-left = 左: 限界です (方位角 { $az })
limit-right = 右: 限界です (方位角 { $az })

## r、プリセット、受け付けられない値

lesson =
    .aria-label = r と画像のリンク
draw = 描く
r-slide =
    .aria-label = r ({ $rlo } から { $rhi } まで)
refused-r = r = { $r } は受け付けられません。r は { $rlo } から { $rhi } までの値です。
refused-r-empty = 空の r は受け付けられません。r は { $rlo } から { $rhi } までの値です。
refused-r-second = 2 つ目の画像の r = { $r } は受け付けられません。r は { $rlo } から { $rhi } までの値です。
refused-r-second-none = 2 つ目の画像の r が指定されていません。r は { $rlo } から { $rhi } までの値です。
refused-r-sweep = スイープの r = { $r } は受け付けられません。r は { $rlo } から { $rhi } までの値です。
refused-r-sweep-empty = スイープの r が空なので受け付けられません。r は { $rlo } から { $rhi } までの値です。
read-as = 「{ $word }」を { $r } と読みました
preset-19-99 = 一方の翼の中心にある固定点に落ち着く
preset-24-74 = カオスの始まり: 軌道はもう落ち着かず、両方の翼を埋め尽くす
preset-28 = ローレンツ自身が使った値: 蝶の形、カオス的で、決して繰り返さない
preset-99-96 = 周期の窓: 1 つの閉じた周期軌道。一方の翼を 1 周、もう一方の翼を 2 周する
preset-150 = 左右それぞれに 2 つのループをもつ対称な周期軌道

## アドレス

refused-az = az={ $text } は受け付けられません。方位角は { $min } から { $max } までの整数 (度) です。
refused-el = el={ $text } は受け付けられません。仰角は { $min } から { $max } までの整数 (度) です。
refused-t = t={ $text } は受け付けられません。開始時刻は 0 から { $max } までの整数 (秒) です。
refused-n = n={ $text } は受け付けられません。新しい軌道の数は 0 から { $max } までの整数です。
many-orbits = 開始から { $n } 回新しい軌道を作った後の軌道を描いています。しばらく時間がかかります。

## スイープ

sweep-from = r をスイープ: 開始値
sweep-to = 終了値
sweep = スイープ
sweep-stop = 停止

## 再生

play = 再生
pause = 一時停止
play-at =
    .aria-label = 軌道に沿った時刻
play-time = t = { $t }
play-speed = 速度
speed-1 = 毎秒 1 時間単位
speed-5 = 毎秒 5 時間単位
speed-whole = 軌道全体を 3 秒で
played-whole = 軌道全体を描きました: { $span } 時間単位。
played-negative = t = { $t } まで軌道を描きました。最新の点は x が負の側の翼にあります。
played-positive = t = { $t } まで軌道を描きました。最新の点は x が正の側の翼にあります。

## Record: Play or a Sweep as a video or a GIF

record = 録画
record-cancel = キャンセル
record-of =
    .aria-label = 録画するもの
record-play = 再生で表示される内容
record-sweep = スイープ
record-as =
    .aria-label = 作成するファイル
record-video = 動画として
record-gif = GIF として
record-done =
    .aria-label = 録画の進み具合
record-made = 録画しました: { $frames } コマ。
record-cancelled = 録画を取り消しました: ファイルは作成されていません。
record-no-video = このブラウザーはここで動画を作成できないため、GIF が選ばれました: もう一度「録画」を押してください。

## 2 つの初期値とグラフ

parting =
    .aria-label = 2 つの初期値から出た軌道の離れ方
parting-never = 2 つの初期値: t = 0 で 2 つの軌道の距離は { $first } です。保存された { $span } 時間単位の間、距離が { $apart } を超えることはありません。
parting-at = 2 つの初期値: t = 0 で 2 つの軌道の距離は { $first } です。距離が初めて { $apart } を超えるのは t = { $t } です。
distance-plot = 2 つの軌道の距離の時間変化。対数目盛で { $lo } から { $hi } まで、{ $apart } の位置に線
plots =
    .aria-label = 軌道の時間変化と、その極大値のマップ
series-of = 時間変化
series-plot = { $name } の時間変化、{ $span } 時間単位: { $lo } から { $hi } まで
series-plot-two = { $name } の時間変化、{ $span } 時間単位: { $lo } から { $hi } まで。次の初期値からの軌道を点線で重ねて表示
map-plot = z の極大値のマップ: { $points } 点。各極大値をその 1 つ前の極大値に対してプロット、{ $lo } から { $hi } まで
map-plot-none = z の極大値のマップ: 軌道の極大値が少なすぎて 1 点も描けません

## 比較

r2-now = 比較する r
compare = 比較
two-starts = 2 つの初期値
compare-off = 画像 1 枚
picture-r = r = { $r }
picture-r-link = r = { $r }、リンクの初期値
twin-r-next = r = { $r }、次の初期値
twin-title = r = { $r } の軌道。隣の画像と一緒に回転します

## 画像の内容を言葉で

caption = r = { $r }、方位角 { $az }°、仰角 { $el }°
caption-compare = r = { $r } と r = { $r2 }、方位角 { $az }°、仰角 { $el }°
caption-starts = r = { $r }、2 つの初期値 n と n + 1、方位角 { $az }°、仰角 { $el }°
described = r = { $r }、方位角 { $az }°、仰角 { $el }° から見た図。{ $words }
turned = 方位角 { $az }°、仰角 { $el }° に回転しました。
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = 軌道は { $near } 付近の固定点に落ち着き、そこにとどまります。
orbit-settles-after = 軌道は翼を { $switches } 回乗り換えた後、{ $near } 付近の固定点に落ち着き、そこにとどまります。
orbit-spirals = 軌道は { $near } 付近の固定点に向かって、らせんを描きながら近づきます。
orbit-spirals-after = 軌道は翼を { $switches } 回乗り換えた後、{ $near } 付近の固定点に向かって、らせんを描きながら近づきます。
orbit-cycle-each = 軌道は閉じて周期軌道になり、それぞれの翼を { $times ->
       *[other] { $times } 周
    }ずつまわる同じ道を何度もたどります。
orbit-cycle-one = 軌道は閉じて周期軌道になり、一方の翼を { $times ->
       *[other] { $times } 周
    }する同じ道を何度もたどります。
orbit-cycle-both = 軌道は閉じて周期軌道になり、一方の翼を { $fewer ->
       *[other] { $fewer } 周
    }、もう一方の翼を { $more ->
       *[other] { $more } 周
    }する同じ道を何度もたどります。
orbit-chaos = 軌道は保存された { $n } ステップの中で一度も繰り返しません。カオス的で、翼を { $switches } 回、約 { $every } 時間単位ごとに乗り換えます。
orbit-chaos-never = 軌道は保存された { $n } ステップの中で一度も繰り返しません。カオス的で、翼の乗り換えは 0 回です。

## 共有、埋め込み、保存

share = 共有
share-copied = リンクをコピーしました: { $url }
share-copy = このリンクをコピーしてください: { $url }
embed = 埋め込み
embed-code = この表示を授業のページに載せるには、次のコードをページに貼り付けてください:
embed-copy = コピー
embed-copied = 埋め込みコードをコピーしました。
embed-selected = 埋め込みコードを選択しました。ブラウザでコピーしてください。
embed-title = lorenz: ローレンツ・アトラクタ
save-data = データを保存
    .aria-label = データを保存: 軌道の点と z の極大値 (CSV 形式)
saved-title = lorenz: { $caption }
no-download = 何も保存されなかった場合、このフレームではダウンロードが許可されていません。下のリンクから、この表示を新しいタブで開いてください。
no-full-screen = このフレームでは全画面表示が許可されていません。下のリンクから、この表示を新しいタブで開いてください。

## アプリとプログラムの終了

update-ready = 新しいバージョンの準備ができました。
update-now = 再読み込み
ended = lorenz は終了しました。
ended-status = lorenz は終了しました (ステータス { $status })
not-started = lorenz は起動しませんでした。
cannot-start-policy = lorenz はここでは起動できません。このページを配信しているサイトが、画像を計算する WebAssembly を許可していません (Content-Security-Policy の script-src に 'wasm-unsafe-eval' が必要です)。
could-not-start = lorenz を起動できませんでした: { $what }
again = もう一度開始
another = 別の r

## 画像の下の説明。<code> は入力するとおりの文字列を示す。

help-what = これは何?
help-intro = ローレンツ方程式 dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z の軌道です。過渡的な部分の後の 30000 点を、座標軸とともに 1 本の色付きの線で描きます。r は { $rlo } から { $rhi } まで受け付け、興味深いのは 24.74 から 145 までの範囲です。これより小さいと軌道は固定点に落ち着き、大きいと閉じた周期軌道に落ち着きます。r は入力欄で指定するか (小数点のコンマはピリオドとして読みます: 99,96 は 99.96)、表示とともにアドレスで指定します: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (方位角は −{ $phmax } から { $phmax }、仰角は 0 から { $thmax } までの整数の度)。アドレスは表示に合わせて変わり、初期値 (<code>t</code> は時計の秒、<code>n</code> はそれ以降の新しい軌道の数) を保持するので、リンクを開けば誰でも同じ軌道が描かれます。実行中は、画像の横で r を変えたり、別の r と並べて比較したりできます。
help-touch = タッチ操作
help-touch-drag = 画像の上で指 1 本をドラッグすると回転します。横方向は「左」「右」、縦方向は「上」「下」と同じで、指が 4 px 動くごとに 1 度回ります
help-touch-buttons = ボタン: 「左」「右」で回転、「上」「下」で傾き、「R」で新しい軌道を描き、「終了」でプログラムを終了します (その後「もう一度開始」で画像が戻り、「別の r」で r を入力できます)
help-touch-full = 「全画面」で画像だけを表示し、隅の × で元に戻ります。「画像を保存」で PNG として保存します
help-keys = キー操作 (先に画像をクリックしてください)
help-keys-turn = 左、右: z 軸のまわりに表示を 1 度ずつ回転 (方位角 −{ $phmax } から { $phmax })
help-keys-tilt = 上、下: 1 度ずつ傾けます。真横から見る向き、または z 軸に沿って見下ろす向きへ
help-keys-new = R または r: 少しずらした新しい初期値から新しい軌道を描く
help-keys-end = Esc、Q または q: プログラムを終了 (全画面表示中は、Esc で全画面表示を終了)
help-keys-drag = マウスで画像をドラッグしても回転できます: 4 px ごとに 1 度、矢印キーと同じ向きに回ります
help-keys-buttons = ボタンも同じ働きをします。「終了」でプログラムを終了し、「全画面」で画像だけを表示し、「画像を保存」で PNG として保存します。
help-offline = 一度開くと、このページはオフラインでも動作し、ブラウザでアプリとしてインストールできます (「ホーム画面に追加」または「インストール」)。
app-description = ローレンツ方程式の軌道、カオスの蝶を、指定した r で描き、キー・ボタン・指で回転できます。オフラインでも動作します。
page-description = lorenz は、指定した r に対するローレンツ方程式の軌道 (カオスの蝶) を描き、キーや指の操作で回転させます。一度開けばオフラインでも動作します。

## 聴く: 軌道を音で

listen = 聴く
listen-pause = 一時停止
listen-at =
    .aria-label = 軌道上で聞こえている点。矢印キーで軌道に沿って移動します
listen-speed = 聴く速さ
listen-speed-slow = 毎秒 100 ステップ
listen-speed-normal = 毎秒 1000 ステップ
listen-speed-fast = 毎秒 5000 ステップ
listen-volume = 音量
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = このブラウザでは音を再生できません。
help-listen = 「聴く」は軌道を音として再生します。音の高さは z に、左右の位置は x に従い、翼が変わるたびにクリック音が鳴ります。画像の上で L を押すと開始・停止します。スライダー上では矢印キーで軌道に沿って移動します。

## Desktops and installer

desktop-name = ローレンツ・アトラクター
desktop-generic-name = カオス・ビューアー
desktop-comment = ローレンツ方程式の軌道を描き、矢印キーで回転させます
desktop-keywords = カオス;アトラクター;バタフライ;微分方程式;
metainfo-about = パラメーター r の値を与えると、lorenz はローレンツ方程式を積分し、軌道の 30000 点を色付きの線として座標軸とともに平行投影で描きます。投影は矢印キーで 1 度ずつ回転します。R を押すと、わずかにずらした初期値から新しい軌道を描きます。
metainfo-plotter = すべてのピクセルはプログラム独自の線描画ルーチンが置くので、同じ軌道はどのマシンでも同じ絵になります。軌道が固定点に落ち着く r = 19.99 から、ローレンツ自身の 28 とその蝶を経て、150 付近の周期軌道まで、系が r とともにどう変わるかを示します：
metainfo-terminal = 端末で起動し、r を尋ねます。
metainfo-caption-window = r = 28 の蝶（初期表示）
metainfo-caption-r28-edge = 矢印キーで回転させ、二つの翼を並べて見た図
metainfo-caption-r99-96 = 周期の窓：r = 99.96 での一つの閉じた周期軌道

installer-welcome = ローレンツ・アトラクターの対話型ビューアー { $name } { $version } を、あなただけ、またはこのコンピューターのすべてのユーザー向けにインストールします。
installer-welcome-next = 続けるには [次へ] をクリックしてください。
installer-mode-top = { $name } を自分だけにインストールするか、このコンピューターのすべてのユーザーにインストールするかを選んでください。
installer-all-users = このコンピューターを使うすべてのユーザーにインストール(&A)
installer-current-user = 自分だけにインストール(&M)
installer-run = { $name } を実行
installer-desktop-shortcut = デスクトップにショートカットを作成(&D)
installer-usage = 使い方
installer-usage-folder = フォルダー
installer-switch-silent = サイレント：インストールしたら状態 0、何も変えなかったら 2
installer-switch-current-user = あなただけに、あなた自身のプログラム フォルダーへ
installer-switch-all-users = すべての人に、Program Files の下へ（管理者として）
installer-switch-replace-other = サイレント：もう一方の選択でインストールされた { $name } を先に削除
installer-switch-allow-older = サイレント：より新しいバージョンの上にインストール
installer-switch-folder = フォルダー：行の最後に、引用符なしで
installer-switch-help = このテキスト
installer-un-switch-silent = サイレント：削除したら状態 0、何も変えなかったら 2
installer-un-switch-mode = あなただけのインストール。/AllUsers：すべての人のインストール
installer-un-deployment = 展開ツールは [アプリと機能] のエントリの QuietUninstallString を実行します。これはアンインストールの終了を待ち、その状態を返します。
installer-busy = { $name } の別のインストーラーまたはアンインストーラーが実行中です。何も変更していません。終了してからもう一度お試しください。
installer-not-switch = { $switch } はこのプログラムのスイッチではありません。何も変更していません。
installer-both-modes = /CurrentUser と /AllUsers の両方が指定されています。どちらか一つにしてください。何も変更していません。
installer-folder-last = /D= は最後に置く必要があります。その後ろはフォルダー { $given } として読まれます。何も変更していません。
installer-in-use = { $file } は使用中です。{ $name } またはそのコンソール ウィンドウが開いています。
installer-in-use-retry = それを閉じてから [再試行] をクリックしてください。[キャンセル] では何も変わりません。
installer-in-use-refused = { $file } は使用中です。何も変更していません
installer-no-marker = { $folder } にはそれを指す { $marker } がないため、中のどれも { $name } のものとは分かりません。何も削除していません。
installer-folder-gone = { $folder } はもうありません。そのショートカットとエントリを削除します。
installer-not-removed = { $file } を削除できませんでした
installer-for-you = あなただけ
installer-for-everyone = すべてのユーザー
installer-removing = { $whom } 向けの { $name } を { $folder } から削除しています
installer-remove-failed = { $whom } 向けの { $name } を { $folder } から削除できませんでした：{ $why }
installer-other-mode-silent = { $name } は { $whom } 向けに { $other } にインストールされています。/ReplaceOther で先にそれを削除します。何も変更していません。
installer-newer-silent = { $version } より新しい { $name } { $installed } がインストールされています。/AllowOlder でこれを上書きインストールします。何も変更していません。
installer-other-mode = { $name } はすでに { $whom } 向けに { $other } にインストールされています。インストールは一つで十分です。先にそちらを削除しますか？
installer-other-mode-no = [いいえ] では何も変わりません。代わりに { $whom } 向けにインストールするには [戻る] をクリックしてください。
installer-newer = この { $version } より新しい { $name } { $installed } がインストールされています。その上に { $version } をインストールしますか？
installer-same-names = { $folder } には { $files } がありますが、{ $name } のインストールはありません（それを指す { $marker } がありません）。{ $name } はあなたのファイルを上書きしないため、何も変更していません。別のフォルダーを選ぶか、それらのファイルを移動してください。
installer-occupied = { $folder } にはすでにほかのファイルがあります。{ $name } 用に空のフォルダーか新しいフォルダーを選んでください。
installer-not-whole = { $folder } は完全なパスではありません。C:\Tools\{ $name } のように、ドライブを含むフォルダーを選んでください。
installer-no-drive = { $folder } は使えません。ドライブ { $drive } がありません。
installer-too-long = { $folder } は { $length } 文字です。{ $name } とそのアンインストーラーは { $max } 文字以下のフォルダーからしか起動できません。もっと短いフォルダーを選んでください。
installer-percent = { $folder } には % が二つ以上あり、Windows のコマンド ラインはそれを変数として読みます。% が多くても一つのフォルダーを選んでください。
installer-is-file = { $folder } を作成できません。{ $part } はファイルです。
installer-not-writable = { $folder } は使えません。{ $part } に書き込めません。
installer-foreign-link = { $shortcut } はあなたのショートカットで、{ $name } のものではありません。{ $name } はあなたのファイルを上書きしないため、何も変更していません。名前を変えるか削除してから、もう一度インストールしてください。
installer-own-folder = { $chosen } にはすでにほかのファイルがあり、{ $name } はそれらに触れません。{ $name } は専用のフォルダー { $folder } に入ります。
installer-own-folder-next = 続けるには [インストール] をクリックするか、別のフォルダーを選んでください。
installer-move = { $name } は { $old } にインストールされています。{ $folder } に移動しますか？
installer-move-no = [いいえ] では何も変わりません。そのままにするには { $old } を選んでください。
installer-desktop-kept = { $shortcut } はあなたのショートカットなので、{ $name } はそのままにします。デスクトップのショートカットは作成していません。
installer-moving = { $name } を { $folder } から { $to } へ移動しています
installer-un-not-installed = { $folder } は { $name } がインストールされているフォルダーではありません。何も削除していません。
installer-un-in-place = アンインストーラーは { $folder } から実行されている間（_?=）、そこから自分自身のファイルを削除できません。代わりに [アプリと機能] にある { $name } のエントリの QuietUninstallString を実行してください。何も削除していません。
installer-un-no-marker = { $folder } は { $name } がインストールされているフォルダーではありません（それを指す { $marker } がありません）。何も削除していません。

## Words and smaller misses
refused-starts = starts={ $text } は受け付けられません。表示できるのは starts={ $starts }（絵の横に次の初期値）だけです。
said-sweep = スイープ中: r = { $from } から r = { $to } まで。
said-swept = スイープは r = { $r } で止まりました。
said-r = r = { $r } を描きました。
said-play = t = { $t } から再生中。

## Numbers
tab-numbers = 数値
numbers-ready = r = { $r } での数値が出ました。
numbers-lyapunov = 時間 { $time } にわたるリアプノフ指数: λ1 = { $l1 }、λ2 = { $l2 }、λ3 = { $l3 }。
numbers-doubling = 近い二つの始点は離れていきます: その距離は { $doubling } 時間単位ごとに倍になります。
numbers-no-doubling = 近い始点どうしの距離はどれも広がりません: λ1 はゼロより大きくありません。
numbers-dimension = カプラン・ヨーク次元: { $dimension }。
numbers-origin = 原点
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = 固定点 { $name } ({ $x }, { $y }, { $z }): 固有値 { $values }; { $stability }。
numbers-stable = 安定
numbers-unstable = 不安定
numbers-running =
    .aria-label = λ1 の途中の推定値（計算が済みしだい）
numbers-running-time = 時間
numbers-running-plot = 時間 { $time } にわたる λ1 の途中の推定値: 1 時間単位後に { $first }、最後に { $last }、{ $lo } から { $hi } の間。
numbers-diagram =
    .aria-label = 軌道図、r に対する z の極大値: r を選ぶとそれを描きます
numbers-diagram-value = r = { $r }
numbers-diagram-filling = 軌道図を計算中です: r の { $count } 個の値のうち { $done } 個。
numbers-diagram-said = 軌道図: { $rlo } から { $rhi } までの r の { $count } 個の値での z の極大値、z は { $lo } から { $hi }。いま描いている r に最も近い r = { $r } では、z の極大値は { $maxima } 個です。

## Record where the browser makes no video
record-video-none = 動画として (このブラウザーでは作成できません)
record-no-video-here = このブラウザーは動画を作成できないため、「録画」は GIF を作ります。

## layout
tabs =
    .aria-label = 作業
tab-view = 表示
tab-r = r
tab-time = 時間
tab-compare = 比較
tab-sound = 音
tab-share = 共有
tab-language = 言語

## plots and lesson pace

speed-2 = 毎秒 2 時間単位
sweep-speed = スイープの速さ
sweep-speed-1 = r を毎秒 1 ずつ
sweep-speed-5 = r を毎秒 5 ずつ
sweep-speed-10 = r を毎秒 10 ずつ
sweep-speed-fast = 描ける限り速く
plot-series-title = { $name } の時間変化
plot-whole-title = 軌道全体
plot-this-start = この初期値
plot-next-start = 次の初期値
plot-at = t = { $t }、{ $name } = { $v }
plot-at-two = t = { $t }、{ $name } = { $v }。次の初期値: { $name } = { $w }
plot-map-title = z の極大値のマップ
plot-map-x = z の極大値 n
plot-map-y = z の極大値 n + 1
plot-map-at = z の極大値 n = { $a }、z の極大値 n + 1 = { $b }
plot-distance-title = 2 つの初期値からの軌道の距離
plot-distance-y = 距離
plot-distance-at = t = { $t }、距離 = { $d }
