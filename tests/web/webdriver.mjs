// WebKit, the engine of every browser on an iPhone or iPad, as WebKitGTK's
// MiniBrowser driven by WebKitWebDriver over plain WebDriver (HTTP and
// JSON), on the X server of DISPLAY (ctest gives it one through with_xvfb):
// no module beyond node's own.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

const WAIT_MS = 60000;  // the longest wait for the driver, a page or the program

// A free port of 127.0.0.1 for the driver.
async function freePort() {
  const s = createServer();
  s.listen(0, '127.0.0.1');
  await once(s, 'listening');
  const { port } = s.address();
  await new Promise((ok) => s.close(ok));
  return port;
}

// Starts WebKitWebDriver and a MiniBrowser session; the session's commands
// are methods of what it returns.
export async function webkit(miniBrowser) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const res = await fetch(base + path, { method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const { value } = await res.json();
    if (!res.ok)
      throw new Error(`${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  };
  const started = Date.now();
  for (;;) {
    try {
      await call('GET', '/status');
      break;
    } catch (e) {
      if (Date.now() - started > WAIT_MS)
        throw new Error(`WebKitWebDriver did not answer: ${e.message}`);
      await new Promise((ok) => setTimeout(ok, 100));
    }
  }
  const { sessionId } = await call('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } } });
  const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);
  const run = (expression) => session('POST', '/execute/sync', { script: `return ${expression};`, args: [] });
  return {
    go: (url) => session('POST', '/url', { url }),
    run,
    // Waits until the expression is true in the page.
    async until(expression) {
      const t = Date.now();
      while (!await run(expression)) {
        if (Date.now() - t > WAIT_MS)
          throw new Error(`still not so after ${WAIT_MS} ms: ${expression}`);
        await new Promise((ok) => setTimeout(ok, 20));
      }
    },
    // Presses and releases each key in turn, WebDriver's codes for the
    // special ones (\uE012 Left, \uE00C Escape).
    keys: (text) => session('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard',
      actions: [...text].flatMap((k) => [{ type: 'keyDown', value: k }, { type: 'keyUp', value: k }]) }] }),
    async close() {
      await session('DELETE', '').catch(() => {});
      driver.kill();
    },
  };
}
