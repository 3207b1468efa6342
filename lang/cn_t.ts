<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/ui/Qml/DialogFrame.qml" line="+117"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/ui/FootControl.qml" line="+18"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. 版權所有。</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/ui/Qml/about_control.qml" line="+60"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching 公用程式</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>alert_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/alert_dialog_control.qml" line="+81"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Message</source>
        <translation>訊息</translation>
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
        <translation>建議螢幕解析度不低於 1440 x 900。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Screen resolution</source>
        <translation>螢幕解析度</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/ui/Qml/main.qml" line="+102"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>RV480DL 的韌體版本低於 Driftway Switching 公用程式所需的版本。更新裝置韌體之前，部分功能可能無法使用。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you want to quit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+337"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-341"/>
        <location line="+341"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-338"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>是否儲存變更？若要儲存，請在結束前先儲存設定。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+278"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching 公用程式</translation>
    </message>
    <message>
        <location line="-277"/>
        <location line="+346"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+357"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="-356"/>
        <location line="+376"/>
        <source>Open recent file</source>
        <translation>最近開啟的檔案</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+531"/>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <location line="-529"/>
        <location line="+94"/>
        <source>Select a file</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>The file is invalid.</source>
        <translation>檔案無效。</translation>
    </message>
    <message>
        <location line="+292"/>
        <source>Language setting</source>
        <translation>語言設定</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 in a row</source>
        <translation>%1 排成一列</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in a column</source>
        <translation>%1 排成一欄</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template %1: %2</source>
        <translation>範本 %1：%2</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent files scroll bar</source>
        <translation>最近開啟的檔案捲軸</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Open %1</source>
        <translation>開啟 %1</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+49"/>
        <location line="+82"/>
        <source>New Object</source>
        <translation>新設定檔</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+26"/>
        <source>Unselected</source>
        <translation>未選擇</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+9"/>
        <source>No data to be upload.</source>
        <translation>沒有可上傳的資料。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>沒有可儲存的資料。</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+677"/>
        <source>Select Resolution</source>
        <translation>選擇解析度</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-12"/>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save successfully.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to save data.</source>
        <translation>資料儲存失敗。</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>確定要不儲存就建立新設定檔嗎？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="+113"/>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-13"/>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-93"/>
        <location line="+7"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>確定要不儲存就載入檔案嗎？</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Profle</source>
        <translation>儲存設定檔</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="+85"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>僅連接了一台 RV480DL。請確認螢幕配置的列數與欄數均不超過 4。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>僅連接了一台 RV480DL，只會儲存連接埠 1-4 的螢幕配置。是否繼續？</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+69"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="-2"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>僅連接了一台 RV480DL。請將連接埠設定在 P1 至 P4 之間。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to upload data.</source>
        <translation>資料上傳失敗。</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Save to device successfully.</source>
        <translation>已成功儲存至裝置。</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="+67"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-84"/>
        <source>Delete this setting.</source>
        <translation>刪除此螢幕設定？</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/StatusList.qml" line="+63"/>
        <source>Status List</source>
        <translation>狀態清單</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Primary</source>
        <translation>主裝置</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary</source>
        <translation>副裝置</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+71"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Screen Orientation</source>
        <translation>螢幕方向</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/RatioPanel.qml" line="+25"/>
        <source>Ratio</source>
        <translation>縮放比例</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+185"/>
        <source>Save to local</source>
        <translation>儲存至本機</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to device</source>
        <translation>儲存至裝置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input the file name</source>
        <translation>輸入檔案名稱</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+50"/>
        <source>Row %1, column %2: %3</source>
        <translation>第 %1 列，第 %2 欄：%3</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+354"/>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not available</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>no resolution</source>
        <translation>未選解析度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+12"/>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-59"/>
        <location filename="../src/ui/Qml/GridCell.qml" line="+47"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+23"/>
        <source>Port: %1</source>
        <translation>連接埠：%1</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/PortList.qml" line="+41"/>
        <source>Ports</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>in use</source>
        <translation>已使用</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="-24"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+253"/>
        <source>Monitor layout</source>
        <translation>螢幕配置</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Horizontal scroll bar</source>
        <translation>水平捲軸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical scroll bar</source>
        <translation>垂直捲軸</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/ui/Qml/menu.qml" line="+16"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>載入檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/ui/Qml/mouse_menu.qml" line="+15"/>
        <source>Mouse Acceleration</source>
        <translation>滑鼠加速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>滑鼠位置</translation>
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
        <translation>滑鼠位置</translation>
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
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>mouse_speed_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_speed_setting.qml" line="+71"/>
        <source>Mouse Acceleration</source>
        <translation>滑鼠加速</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Acceleration level</source>
        <translation>加速等級</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/ui/Qml/selectDialog.qml" line="+59"/>
        <source>Please select a resolution.</source>
        <translation>請選擇解析度。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>請選擇連接埠。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>選擇解析度</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Missing value</source>
        <translation>缺少設定值</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/ui/Qml/uploadKvm.qml" line="+69"/>
        <location filename="../src/arrangement/uploadplan.cpp" line="+10"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>裝置連線尚未就緒，請再試一次。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check connection before saving to device.</source>
        <translation>儲存至裝置前，請先檢查連線。</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Save to device</source>
        <translation>儲存至裝置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting to the device, please wait.</source>
        <translation>正在連線至裝置，請稍候。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
