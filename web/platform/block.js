// What the build writes into the page for the first picture: the id of the
// data block that holds the program's module in base64, which the
// program's start reads, and of the script that draws the first picture,
// up to whose end the page's tests count the bytes that the picture waits
// for.
export const MODULE_BLOCK = 'lorenz-module';
export const FIRST_SCRIPT = 'lorenz-first';
