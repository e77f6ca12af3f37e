// @ts-check
// Served over HTTP (here by a small server of the test's own on 127.0.0.1), the page installs its
// service worker and lists its manifest; with the server gone and the browser offline, a reload
// still starts the program; its own policy allows the worker and the manifest, and nothing breaks it.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {closeBrowser, launch, recordViolations, serve, violations, waitForBoardLabel} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(closeBrowser);

test('served over HTTP it is an installable app that starts again with the network gone', async () => {
    const { server, served, url } = await serve();
    const context = await browser.newContext({ viewport: { width: 1024, height: 720 }, locale: 'ja-JP' });
    await context.addInitScript(recordViolations);
    try {
        const page = await context.newPage();
        await page.goto(url);
        await waitForBoardLabel(page, /^円を 3 等分した図/);
        // The service worker has taken the page over (it claims it as soon as it is active).
        await page.waitForFunction(
            () => navigator.serviceWorker && navigator.serviceWorker.controller, null, { timeout: 30000 });
        // The page itself may fetch nothing; the test reads the manifest it names.
        const href = await page.evaluate(
            () => /** @type {HTMLLinkElement} */ (document.querySelector('link[rel="manifest"]')).href);
        const manifest = await (await fetch(href)).json();
        assert.equal(manifest.start_url, 'sansu-zukai.html');
        assert.equal(manifest.display, 'standalone');
        assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
        assert.ok(served.includes('/sw.js') && served.includes('/icon-512.png'), `served: ${served}`);
        assert.deepEqual(await violations(page), [], 'served, the page kept its policy');

        await new Promise((resolve) => server.close(resolve));
        server.closeAllConnections();
        await context.setOffline(true);
        await page.reload();
        await waitForBoardLabel(page, /^円を 3 等分した図/);
        assert.equal(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), true,
            'the page came from the service worker');
        assert.deepEqual(await violations(page), [], 'offline, the page kept its policy');
    } finally {
        await context.close();
        server.close();
    }
});
