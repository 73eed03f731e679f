// The page's modules run under node for their tests: the libraries they
// import (the Fluent library) come from the tests' own npm packages, as
// esbuild finds them for the page from the page's build's.
// node --import ./resolve.mjs a_test.mjs
import { register } from 'node:module';

register('./hooks.mjs', import.meta.url);
