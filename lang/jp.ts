<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/ui/Qml/DialogFrame.qml" line="+117"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/ui/FootControl.qml" line="+18"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. 無断複写・転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <location filename="../src/ui/HeadControl.qml" line="+28"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/ui/Qml/about_control.qml" line="+60"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching ユーティリティ</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>About</source>
        <translation>製品情報</translation>
    </message>
</context>
<context>
    <name>alert_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/alert_dialog_control.qml" line="+81"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/confirm_dialog_control.qml" line="+43"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/ui/Qml/foreword.qml" line="+38"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>画面の解像度は 1440 x 900 以上をお勧めします。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Screen resolution</source>
        <translation>画面の解像度</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/ui/Qml/main.qml" line="+102"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>RV480DL のファームウェアがこのユーティリティより古いため、更新するまで一部の機能を使用できない場合があります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you want to quit?</source>
        <translation>終了しますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+337"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-341"/>
        <location line="+341"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-338"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>変更を保存しますか？保存する場合は、終了する前に設定を保存してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+278"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching ユーティリティ</translation>
    </message>
    <message>
        <location line="-277"/>
        <location line="+346"/>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+357"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="-356"/>
        <location line="+376"/>
        <source>Open recent file</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+531"/>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <location line="-529"/>
        <location line="+94"/>
        <source>Select a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>The file is invalid.</source>
        <translation>ファイルが無効です。</translation>
    </message>
    <message>
        <location line="+292"/>
        <source>Language setting</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 in a row</source>
        <translation>%1（横一列）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in a column</source>
        <translation>%1（縦一列）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1: %2</source>
        <translation>%1 段目：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template %1: %2</source>
        <translation>テンプレート %1：%2</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>About</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent files scroll bar</source>
        <translation>最近使ったファイルのスクロールバー</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+49"/>
        <location line="+82"/>
        <source>New Object</source>
        <translation>新しいプロファイル</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+26"/>
        <source>Unselected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+9"/>
        <source>No data to be upload.</source>
        <translation>アップロードするデータがありません。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>保存するデータがありません。</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+677"/>
        <source>Select Resolution</source>
        <translation>解像度を選択</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-12"/>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save successfully.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to save data.</source>
        <translation>データを保存できませんでした。</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>保存せずに新しいプロファイルを作成しますか？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="+113"/>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-13"/>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-93"/>
        <location line="+7"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>保存せずにファイルを読み込みますか？</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>Load</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Profle</source>
        <translation>プロファイルの保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>上書き保存</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="+85"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>接続されている RV480DL は 1 台です。モニター配置は 4 行 4 列以内にしてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>接続されている RV480DL は 1 台のため、ポート 1-4 のモニター配置のみ保存します。続行しますか？</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+69"/>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="-2"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>接続されている RV480DL は 1 台です。ポートは P1～P4 の範囲で設定してください。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to upload data.</source>
        <translation>データのアップロードに失敗しました。</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Save to device successfully.</source>
        <translation>デバイスに保存しました。</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="+67"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-84"/>
        <source>Delete this setting.</source>
        <translation>削除しますか？</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/StatusList.qml" line="+63"/>
        <source>Status List</source>
        <translation>ステータス一覧</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Primary</source>
        <translation>プライマリ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary</source>
        <translation>セカンダリ</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+71"/>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Screen Orientation</source>
        <translation>画面の向き</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/RatioPanel.qml" line="+25"/>
        <source>Ratio</source>
        <translation>表示倍率</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+185"/>
        <source>Save to local</source>
        <translation>ローカルに保存</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to device</source>
        <translation>デバイスに保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input the file name</source>
        <translation>ファイル名を入力</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+50"/>
        <source>Row %1, column %2: %3</source>
        <translation>%1 行目、%2 列目: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+354"/>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>no resolution</source>
        <translation>解像度なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+12"/>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-59"/>
        <location filename="../src/ui/Qml/GridCell.qml" line="+47"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+23"/>
        <source>Port: %1</source>
        <translation>ポート: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/PortList.qml" line="+41"/>
        <source>Ports</source>
        <translation>ポート</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="-24"/>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+253"/>
        <source>Monitor layout</source>
        <translation>モニター配置</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Horizontal scroll bar</source>
        <translation>水平スクロールバー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical scroll bar</source>
        <translation>垂直スクロールバー</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/ui/Qml/menu.qml" line="+16"/>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/ui/Qml/mouse_menu.qml" line="+15"/>
        <source>Mouse Acceleration</source>
        <translation>マウスの加速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>マウスの位置</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_position_setting.qml" line="+174"/>
        <source>Mouse position</source>
        <translation>マウスの位置</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>左上</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upper right</source>
        <translation>右上</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower left</source>
        <translation>左下</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower right</source>
        <translation>右下</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Middle</source>
        <translation>中央</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mouse_speed_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_speed_setting.qml" line="+71"/>
        <source>Mouse Acceleration</source>
        <translation>マウスの加速</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Acceleration level</source>
        <translation>加速レベル</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/ui/Qml/selectDialog.qml" line="+59"/>
        <source>Please select a resolution.</source>
        <translation>解像度を選択してください。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>ポートを選択してください。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>解像度を選択</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Missing value</source>
        <translation>未設定の項目</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/ui/Qml/uploadKvm.qml" line="+69"/>
        <location filename="../src/arrangement/uploadplan.cpp" line="+10"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>デバイスとの接続の準備ができていません。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check connection before saving to device.</source>
        <translation>デバイスに保存する前に接続を確認してください。</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Save to device</source>
        <translation>デバイスに保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting to the device, please wait.</source>
        <translation>デバイスに接続しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>
