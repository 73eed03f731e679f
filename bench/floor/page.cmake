# Writes the floor's page: the module's bytes in base64 inside it.
# cmake -DWASM=... -DTEMPLATE=... -DOUT=... -P page.cmake
execute_process(COMMAND base64 -w0 ${WASM} OUTPUT_VARIABLE FLOOR_WASM COMMAND_ERROR_IS_FATAL ANY)
configure_file(${TEMPLATE} ${OUT} @ONLY)
