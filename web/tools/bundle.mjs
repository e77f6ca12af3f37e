// Makes the one self-contained page: web/page/index.html with its icon (icon.png as a data: URL),
// every stylesheet of the page inlined (form1.css first, the others in name order), the page's
// modules bundled by esbuild into one script from page/main.js (the module's factory imported as
// 'sansu-core'), and every asset file as base64 in globalThis.SANSU_ASSETS (name -> base64),
// each document gzipped first (name.gz: every language's documents together would make the page
// a third larger), defined before that script; under a Content-Security-Policy that allows exactly
// these inline scripts and styles (by hash) and nothing from anywhere else.
//   node bundle.mjs --page DIR --module FILE.js --out FILE.html [--asset FILE ...] [--document FILE ...]
import {build} from 'esbuild';
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {basename, join, resolve} from 'node:path';
import {constants, gzipSync} from 'node:zlib';

const args = process.argv.slice(2);
const options = {
    asset: [],
    document: []
};
for (let i = 0; i < args.length; i += 2) {
    const key = args[i].replace(/^--/, '');
    if (key === 'asset' || key === 'document')
        options[key].push(args[i + 1]);
    else
        options[key] = args[i + 1];
}
for (const required of ['page', 'module', 'out']) {
    if (!options[required]) {
        console.error(`bundle.mjs: --${required} is missing`);
        process.exit(2);
    }
}

const read = (file) => readFileSync(file, 'utf8');
// Inline text must not end its own element early.
const inScript = (text) => text.replace(/<\/script/gi, '<\\/script');
const inStyle = (text) => text.replace(/<\/style/gi, '<\\/style');

const assets = {};
for (const file of options.asset)
    assets[basename(file)] = readFileSync(file).toString('base64');
for (const file of options.document)
    assets[`${basename(file)}.gz`]
        = gzipSync(readFileSync(file), { level: constants.Z_BEST_COMPRESSION }).toString('base64');

const bundled = await build({
    entryPoints: [join(options.page, 'main.js')],
    alias: { 'sansu-core': resolve(options.module) },
    bundle: true,
    format: 'iife',
    target: 'es2022',
    charset: 'utf8',
    legalComments: 'none',
    write: false,
    logLevel: 'warning',
});
// A warning (printed above) is as much a fault as an error.
if (bundled.warnings.length)
    process.exit(1);

// The parser reads CR LF and a lone CR as LF, so a text is hashed as the browser will see it.
const asParsed = (text) => text.replace(/\r\n?/g, '\n');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

const cssFiles = readdirSync(options.page).filter((name) => name.endsWith('.css'));
cssFiles.sort((a, b) => (a === 'form1.css' ? -1 : b === 'form1.css' ? 1 : a < b ? -1 : a > b ? 1 : 0));
const styleTexts = cssFiles.map((name) => asParsed(`\n${inStyle(read(join(options.page, name)))}`));
const scriptTexts = [
    `globalThis.SANSU_ASSETS = ${JSON.stringify(assets)};`,
    asParsed(`\n${inScript(bundled.outputFiles[0].text)}`),
];
const styles = styleTexts.map((text) => `<style>${text}</style>`).join('\n');
const scripts = scriptTexts.map((text) => `<script>${text}</script>`).join('\n');

// Nothing may be fetched, sent or framed: WebAssembly is compiled from the module's own bytes,
// pictures are data: URLs (blob: for what the page makes itself), and over HTTP(S) the offline
// worker and the manifest come from beside the page.
const policy = [
    `default-src 'none'`,
    `script-src ${scriptTexts.map(hash).join(' ')} 'wasm-unsafe-eval'`,
    `style-src ${styleTexts.map(hash).join(' ')}`,
    'img-src data: blob:',
    `worker-src 'self'`,
    `manifest-src 'self'`,
    `connect-src 'none'`,
    `form-action 'none'`,
    `base-uri 'none'`,
].join('; ');

// The page's icon, named in the page itself: where a page names none Firefox asks its server for
// /favicon.ico, which the policy refuses and reports; an icon a script adds comes too late for it.
if (!assets['icon.png']) {
    console.error('bundle.mjs: no --asset icon.png');
    process.exit(2);
}
const icon = `<link rel="icon" type="image/png" href="data:image/png;base64,${assets['icon.png']}">`;

let html = read(join(options.page, 'index.html'));
for (const marker of ['<!-- policy -->', '<!-- icon -->', '<!-- styles -->', '<!-- scripts -->']) {
    if (!html.includes(marker)) {
        console.error(`bundle.mjs: index.html has no ${marker}`);
        process.exit(2);
    }
}
html = html.replace('<!-- policy -->', () => `<meta http-equiv="Content-Security-Policy" content="${policy}">`)
           .replace('<!-- icon -->', () => icon)
           .replace('<!-- styles -->', () => styles)
           .replace('<!-- scripts -->', () => scripts);
writeFileSync(options.out, html);
