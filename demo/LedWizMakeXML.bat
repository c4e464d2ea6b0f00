@echo off
rem Lampwright runs this to have MAME write its XML game list, then looks for
rem completed.ledwiz in the current folder to know that the list is ready.
rem Usage: LedWizMakeXML.bat MAME [XML]
rem XML defaults to ZorbitMame.Xml beside the MAME executable.
setlocal
if "%~1"=="" exit /b 1
set "XML=%~2"
if "%XML%"=="" set "XML=%~dp1ZorbitMame.Xml"
"%~1" -listxml > "%XML%.part"
if errorlevel 1 (
    del "%XML%.part" 2>nul
    exit /b 1
)
move /y "%XML%.part" "%XML%" >nul
if errorlevel 1 exit /b 1
echo done> completed.ledwiz
