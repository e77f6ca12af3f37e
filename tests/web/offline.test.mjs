// Served over HTTP (here by a small server of the test's own on 127.0.0.1), the page installs its
// service worker and lists its manifest; with the server gone and the browser offline, a reload
// still starts the program.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { dirname, extname, join, normalize } from 'node:path';
import { closeBrowser, launch, pageFile, waitForBoardLabel } from './support.mjs';

const root = dirname(pageFile);
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json' };

let browser;
before(async () => {
    browser = await launch();
});
after(closeBrowser);

function serve() {
    const served = [];
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        served.push(path);
        try {
            const body = await readFile(join(root, path));
            response.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, served,
        url: `http://127.0.0.1:${server.address().port}/sansu-zukai.html` })));
}

test('served over HTTP it is an installable app that starts again with the network gone', async () => {
    const { server, served, url } = await serve();
    const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
    try {
        const page = await context.newPage();
        await page.goto(url);
        await waitForBoardLabel(page, /^円を 3 等分した図/);
        // The service worker has taken the page over (it claims it as soon as it is active).
        await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null,
            { timeout: 30000 });
        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel="manifest"]');
            return (await fetch(link.href)).json();
        });
        assert.equal(manifest.start_url, 'sansu-zukai.html');
        assert.equal(manifest.display, 'standalone');
        assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
        assert.ok(served.includes('/sw.js') && served.includes('/icon-512.png'), `served: ${served}`);

        await new Promise((resolve) => server.close(resolve));
        server.closeAllConnections();
        await context.setOffline(true);
        await page.reload();
        await waitForBoardLabel(page, /^円を 3 等分した図/);
        assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), true,
            'the page came from the service worker');
    } finally {
        await context.close();
        server.close();
    }
});
