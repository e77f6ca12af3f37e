// @ts-check
// The page's Content-Security-Policy, in the file itself: nothing but its own inline scripts and
// styles runs, nothing is fetched or sent. Every other test of the page (through withPage) fails
// on any breach of it; this one reads the policy and shows that the browser enforces it.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {readFileSync} from 'node:fs';
import {after, before, test} from 'node:test';

import {closeBrowser, launch, openPage, pageFile, violations} from './support.mjs';

before(() => launch());
after(closeBrowser);

const html = readFileSync(pageFile, 'utf8');

function policyOfFile()
{
    const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
    assert.ok(meta, 'the file has no Content-Security-Policy');
    assert.ok(Number(meta.index) < html.indexOf('<script') && Number(meta.index) < html.indexOf('<style'),
        'the policy comes after a script or style');
    return new Map(meta[1].split('; ').map((directive) => {
        const [name, ...sources] = directive.split(' ');
        return [name, sources];
    }));
}

const inline = (tag) => [...html.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))].map(
    (m) => `'sha256-${createHash('sha256').update(m[1], 'utf8').digest('base64')}'`);

test('the file carries its policy: nothing from anywhere, its own scripts and styles by hash', () => {
    const policy = policyOfFile();
    assert.deepEqual([...policy.keys()], [
        'default-src', 'script-src', 'style-src', 'img-src', 'worker-src', 'manifest-src', 'connect-src', 'form-action',
        'base-uri'
    ]);
    assert.deepEqual(policy.get('default-src'), ['\'none\'']);
    assert.deepEqual(policy.get('connect-src'), ['\'none\'']);
    assert.deepEqual(policy.get('form-action'), ['\'none\'']);
    assert.deepEqual(policy.get('base-uri'), ['\'none\'']);
    assert.deepEqual(policy.get('img-src'), ['data:', 'blob:']);
    assert.deepEqual(policy.get('worker-src'), ['\'self\'']);
    assert.deepEqual(policy.get('manifest-src'), ['\'self\'']);
    const scripts = inline('script'), styles = inline('style');
    // The assets and the page's code; form1.css and windows.css.
    assert.deepEqual([scripts.length, styles.length], [2, 2]);
    assert.deepEqual(policy.get('script-src'), [...scripts, '\'wasm-unsafe-eval\'']);
    assert.deepEqual(policy.get('style-src'), styles);
});

test('the browser holds the page to it: a request, a picture from elsewhere, injected code are all refused',
    async () => {
        const { page, errors, close } = await openPage();
        try {
            const failed = [];
            page.on('requestfailed', (request) => failed.push(`${request.url()} ${request.failure().errorText}`));
            const outcome = await page.evaluate(async () => {
                const fetched = await fetch('http://127.0.0.1:9/x').then(() => 'sent', () => 'refused');
                const picture = await new Promise((resolve) => {
                    const img = new Image();
                    img.onload = () => resolve('loaded');
                    img.onerror = () => resolve('refused');
                    img.src = 'http://127.0.0.1:9/x.png';
                });
                const script = document.createElement('script');
                script.textContent = 'globalThis.injectedRan = true;';
                document.body.append(script);
                const style = document.createElement('style');
                style.textContent = 'body { color: rgb(1, 2, 3); }';
                document.head.append(style);
                const styled = getComputedStyle(document.body).color === 'rgb(1, 2, 3)';
                return { fetched, picture, injected: Boolean(globalThis.injectedRan), styled };
            });
            assert.deepEqual(outcome, { fetched: 'refused', picture: 'refused', injected: false, styled: false });
            // The reports come as events of their own: wait for all four.
            await page.waitForFunction(() => new Set(globalThis.sansuViolations).size >= 4);
            assert.deepEqual([...new Set(await violations(page))].sort(), [
                'connect-src http://127.0.0.1:9/x', 'img-src http://127.0.0.1:9/x.png', 'script-src-elem inline',
                'style-src-elem inline'
            ]);
            assert.deepEqual(failed, ['http://127.0.0.1:9/x.png csp'], 'the picture never left the page');
            assert.deepEqual(errors.map(String), []);
        } finally {
            await close();
        }
    });
