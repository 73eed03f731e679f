@echo off
rem lorenz from the Start menu or a desktop shortcut: Windows closes the
rem console when lorenz ends, so after a refused r this keeps it open to be
rem read and asks for another r; Enter alone closes it. From a terminal,
rem run lorenz.exe itself.
set "exe=%~dp0lorenz.exe"
"%exe%" %*
if not errorlevel 1 exit /b 0
:ask
echo.
set "r="
set /p "r=Another r (Enter closes this window): "
rem Wine leaves r defined and empty after Enter alone.
if not defined r exit /b 1
rem What is typed reaches lorenz only as a number: its quotes go first, so
rem that the rest stays plain text inside the quotes below, and then it
rem must be digits and points alone.
set "r=%r:"=%"
if not defined r exit /b 1
set "bad="
for /f "tokens=1* delims=0123456789." %%a in ("#%r%") do if not "%%a%%b"=="#" set "bad=1"
if defined bad (
	echo r must be a number
	goto ask
)
"%exe%" %r%
if errorlevel 1 goto ask
exit /b 0
