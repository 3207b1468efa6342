<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>DialogFrame</name>
    <message>
        <location filename="../src/ui/Qml/DialogFrame.qml" line="+117"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>FootControl</name>
    <message>
        <location filename="../src/ui/FootControl.qml" line="+18"/>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. 모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>HeadControl</name>
    <message>
        <location filename="../src/ui/HeadControl.qml" line="+28"/>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>about_control</name>
    <message>
        <location filename="../src/ui/Qml/about_control.qml" line="+60"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching 유틸리티</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>alert_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/alert_dialog_control.qml" line="+81"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>confirm_dialog_control</name>
    <message>
        <location filename="../src/ui/Qml/confirm_dialog_control.qml" line="+43"/>
        <source>Question</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>foreword</name>
    <message>
        <location filename="../src/ui/Qml/foreword.qml" line="+38"/>
        <source>We recommend video resolution should not be less than 1440 x 900.</source>
        <translation>화면 해상도는 1440 x 900 이상을 권장합니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Screen resolution</source>
        <translation>화면 해상도</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/ui/Qml/main.qml" line="+102"/>
        <source>The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.</source>
        <translation>RV480DL 펌웨어가 이 유틸리티보다 오래되어 펌웨어를 업그레이드하기 전까지 일부 기능을 사용하지 못할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you want to quit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+337"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-341"/>
        <location line="+341"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-338"/>
        <source>Do you want to save the change? If yes, please save the configuration before leaving.</source>
        <translation>변경 사항을 저장하시겠습니까? 저장하려면 종료하기 전에 구성을 저장하십시오.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+278"/>
        <source>RV480DL Driftway Switching Utility</source>
        <translation>RV480DL Driftway Switching 유틸리티</translation>
    </message>
    <message>
        <location line="-277"/>
        <location line="+346"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location line="-345"/>
        <location line="+357"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="-356"/>
        <location line="+376"/>
        <source>Open recent file</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <location line="-375"/>
        <location line="+531"/>
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <location line="-529"/>
        <location line="+94"/>
        <source>Select a file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>The file is invalid.</source>
        <translation>파일이 올바르지 않습니다.</translation>
    </message>
    <message>
        <location line="+292"/>
        <source>Language setting</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 in a row</source>
        <translation>%1 가로 한 줄</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in a column</source>
        <translation>%1 세로 한 줄</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>row %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Template %1: %2</source>
        <translation>템플릿 %1: %2</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Recent files scroll bar</source>
        <translation>최근 파일 스크롤 막대</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
</context>
<context>
    <name>mainWidget</name>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+49"/>
        <location line="+82"/>
        <source>New Object</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+26"/>
        <source>Unselected</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+9"/>
        <source>No data to be upload.</source>
        <translation>업로드할 데이터가 없습니다.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No data to be saved.</source>
        <translation>저장할 데이터가 없습니다.</translation>
    </message>
    <message>
        <location filename="../src/arrangement/model/arrangementmodel.cpp" line="+677"/>
        <source>Select Resolution</source>
        <translation>해상도 선택</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-12"/>
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save successfully.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to save data.</source>
        <translation>데이터를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Are you sure you want to create a new list without saving?</source>
        <translation>저장하지 않고 새 프로필을 만드시겠습니까?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="+113"/>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-13"/>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="-93"/>
        <location line="+7"/>
        <source>Are you sure you want to load a file without saving?</source>
        <translation>저장하지 않고 파일을 불러오시겠습니까?</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+7"/>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save Profle</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="+85"/>
        <source>Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4.</source>
        <translation>RV480DL이 한 대만 연결되어 있습니다. 모니터 배치를 4행 4열 이내로 하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?</source>
        <translation>RV480DL이 한 대만 연결되어 있어 포트 1-4의 모니터 배치만 저장됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+69"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location filename="../src/arrangement/uploadplan.cpp" line="-2"/>
        <source>Only one RV480DL is connected. Please set port number between P1 to P4.</source>
        <translation>RV480DL이 한 대만 연결되어 있습니다. 포트를 P1~P4 사이로 설정하십시오.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to upload data.</source>
        <translation>데이터를 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Save to device successfully.</source>
        <translation>장치에 저장했습니다.</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="+67"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-84"/>
        <source>Delete this setting.</source>
        <translation>이 모니터를 삭제할까요?</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/StatusList.qml" line="+63"/>
        <source>Status List</source>
        <translation>상태 목록</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Primary</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Secondary</source>
        <translation>보조</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+71"/>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Screen Orientation</source>
        <translation>화면 방향</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/RatioPanel.qml" line="+25"/>
        <source>Ratio</source>
        <translation>배율</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/mainWidget.qml" line="+185"/>
        <source>Save to local</source>
        <translation>로컬에 저장</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to device</source>
        <translation>장치에 저장</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Input the file name</source>
        <translation>파일 이름 입력</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+50"/>
        <source>Row %1, column %2: %3</source>
        <translation>%1행 %2열: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+354"/>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>no resolution</source>
        <translation>해상도 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/ResolutionPanel.qml" line="+12"/>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/DeletePopup.qml" line="-59"/>
        <location filename="../src/ui/Qml/GridCell.qml" line="+47"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/GridCell.qml" line="+23"/>
        <source>Port: %1</source>
        <translation>포트: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/PortList.qml" line="+41"/>
        <source>Ports</source>
        <translation>포트</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>in use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/TitleStrip.qml" line="-24"/>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <location filename="../src/ui/Qml/LayoutGrid.qml" line="+253"/>
        <source>Monitor layout</source>
        <translation>모니터 배치</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Horizontal scroll bar</source>
        <translation>가로 스크롤 막대</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical scroll bar</source>
        <translation>세로 스크롤 막대</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <location filename="../src/ui/Qml/menu.qml" line="+16"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File</source>
        <translation>파일 불러오기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>mouse_menu</name>
    <message>
        <location filename="../src/ui/Qml/mouse_menu.qml" line="+15"/>
        <source>Mouse Acceleration</source>
        <translation>마우스 가속</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse Position</source>
        <translation>마우스 위치</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>mouse_position_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_position_setting.qml" line="+174"/>
        <source>Mouse position</source>
        <translation>마우스 위치</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Upper left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Upper right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lower right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Middle</source>
        <translation>가운데</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>mouse_speed_setting</name>
    <message>
        <location filename="../src/ui/Qml/mouse_speed_setting.qml" line="+71"/>
        <source>Mouse Acceleration</source>
        <translation>마우스 가속</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Slow</source>
        <translation>느림</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Acceleration level</source>
        <translation>가속 수준</translation>
    </message>
</context>
<context>
    <name>selectDialog</name>
    <message>
        <location filename="../src/ui/Qml/selectDialog.qml" line="+59"/>
        <source>Please select a resolution.</source>
        <translation>해상도를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select a number.</source>
        <translation>포트를 선택하십시오.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Resolution</source>
        <translation>해상도 선택</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Missing value</source>
        <translation>누락된 값</translation>
    </message>
</context>
<context>
    <name>uploadKvm</name>
    <message>
        <location filename="../src/ui/Qml/uploadKvm.qml" line="+69"/>
        <location filename="../src/arrangement/uploadplan.cpp" line="+10"/>
        <source>Device connection is not ready, Please try again.</source>
        <translation>장치 연결이 준비되지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check connection before saving to device.</source>
        <translation>장치에 저장하기 전에 연결을 확인하십시오.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Save to device</source>
        <translation>장치에 저장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connecting to the device, please wait.</source>
        <translation>장치에 연결하는 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
</TS>
