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
metainfo-preset-19-99 = 片方の翼の中心にある固定点に落ち着く
metainfo-preset-24-74 = カオスが始まる：軌道はもう落ち着かず、両方の翼を埋める
metainfo-preset-28 = ローレンツ自身の値：カオス的で決して繰り返さない蝶
metainfo-preset-99-96 = 周期の窓：一方の翼を 1 回、もう一方を 2 回まわる一つの閉じた周期軌道
metainfo-preset-150 = 両側に二つずつループを持つ対称な周期軌道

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
