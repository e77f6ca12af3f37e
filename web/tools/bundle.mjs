// Makes the one self-contained page: web/page/index.html with every stylesheet, the module and
// every script of the page inlined (form1.* first, the others in name order), and every file of
// the assets folder as base64 in globalThis.SANSU_ASSETS (name -> base64), under a
// Content-Security-Policy that allows exactly these inline scripts and styles (by hash) and
// nothing from anywhere else.
//   node bundle.mjs --page DIR --module FILE.js --out FILE.html [--assets DIR] [--asset FILE ...]
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync, existsSync, statSync } from 'node:fs';
import { basename, join } from 'node:path';

const args = process.argv.slice(2);
const options = { asset: [] };
for (let i = 0; i < args.length; i += 2) {
    const key = args[i].replace(/^--/, '');
    if (key === 'asset') options.asset.push(args[i + 1]);
    else options[key] = args[i + 1];
}
for (const required of ['page', 'module', 'out']) {
    if (!options[required]) {
        console.error(`bundle.mjs: --${required} is missing`);
        process.exit(2);
    }
}

const read = (file) => readFileSync(file, 'utf8');
const pageFiles = (extension) =>
    readdirSync(options.page)
        .filter((name) => name.endsWith(extension))
        .sort((a, b) => (a.startsWith('form1.') ? -1 : b.startsWith('form1.') ? 1 : a < b ? -1 : a > b ? 1 : 0))
        .map((name) => join(options.page, name));
// Inline text must not end its own element early.
const inScript = (text) => text.replace(/<\/script/gi, '<\\/script');
const inStyle = (text) => text.replace(/<\/style/gi, '<\\/style');

const assetFiles = [...options.asset];
if (options.assets && existsSync(options.assets))
    for (const name of readdirSync(options.assets).sort()) {
        const file = join(options.assets, name);
        if (statSync(file).isFile()) assetFiles.push(file);
    }
const assets = {};
for (const file of assetFiles) assets[basename(file)] = readFileSync(file).toString('base64');

// The parser reads CR LF and lone CR as LF, so the text is hashed as the browser will see it.
const asParsed = (text) => text.replace(/\r\n?/g, '\n');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const styleTexts = pageFiles('.css').map((file) => asParsed(`\n${inStyle(read(file))}`));
const scriptTexts = [
    `globalThis.SANSU_ASSETS = ${JSON.stringify(assets)};`,
    asParsed(`\n${inScript(read(options.module))}`),
    ...pageFiles('.js').map((file) => asParsed(`\n${inScript(read(file))}`)),
];
const styles = styleTexts.map((text) => `<style>${text}</style>`).join('\n');
const scripts = scriptTexts.map((text) => `<script>${text}</script>`).join('\n');

// Nothing may be fetched, sent or framed: WebAssembly is compiled from the module's own bytes,
// pictures are data: URLs (blob: for what the page makes itself), and over HTTP(S) the offline
// worker and the manifest come from beside the page.
const policy = [
    "default-src 'none'",
    `script-src ${scriptTexts.map(hash).join(' ')} 'wasm-unsafe-eval'`,
    `style-src ${styleTexts.map(hash).join(' ')}`,
    'img-src data: blob:',
    "worker-src 'self'",
    "manifest-src 'self'",
    "connect-src 'none'",
    "form-action 'none'",
    "base-uri 'none'",
].join('; ');

let html = read(join(options.page, 'index.html'));
for (const marker of ['<!-- policy -->', '<!-- styles -->', '<!-- scripts -->'])
    if (!html.includes(marker)) {
        console.error(`bundle.mjs: index.html has no ${marker}`);
        process.exit(2);
    }
html = html.replace('<!-- policy -->', () => `<meta http-equiv="Content-Security-Policy" content="${policy}">`)
    .replace('<!-- styles -->', () => styles).replace('<!-- scripts -->', () => scripts);
writeFileSync(options.out, html);
