@echo off
rem lorenz from the Start menu or a desktop shortcut: Windows closes the
rem console when lorenz ends, so after a refused r this keeps it open to be
rem read and asks for another r; Enter alone closes it. From a terminal,
rem run lorenz.exe itself.
"%~dp0lorenz.exe" %*
:check
if not errorlevel 1 exit /b 0
echo.
set "r="
set /p "r=Another r (Enter closes this window): "
if not defined r exit /b 1
"%~dp0lorenz.exe" "%r%"
goto check
