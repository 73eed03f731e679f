// WebKit, the engine of every browser on an iPhone or iPad, as WebKitGTK's
// MiniBrowser driven by WebKitWebDriver over plain WebDriver (HTTP and
// JSON), on a private Xvfb: no module beyond node's own.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

const SCREEN = '1280x1024x24';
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

// Xvfb on the first free display, which it names through -displayfd.
async function xserver() {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  let text = '';
  for await (const chunk of x.stdio[3]) {
    text += chunk;
    if (text.includes('\n'))
      break;
  }
  if (!/^\d+\n/.test(text))
    throw new Error('Xvfb named no display');
  return { display: `:${text.trim()}`, stop: () => x.kill() };
}

// Starts Xvfb, WebKitWebDriver and a MiniBrowser session; the session's
// commands are methods of what it returns.
export async function webkit(miniBrowser) {
  const x = await xserver();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`],
    { stdio: 'ignore', env: { ...process.env, DISPLAY: x.display } });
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
      x.stop();
    },
  };
}
