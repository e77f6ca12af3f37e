// @ts-check
// The page as a screen reader reads it: Chromium's own accessibility tree (over the DevTools
// protocol, the tree its screen-reader bridge exposes), window by window, against the table of
// names the desktop's accessibility test reads too (tests/accessible-names.json); and the
// board's words announced as they change.
import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {closeBrowser, launch, repository, waitForBoardLabel, windowWays, withPage} from './support.mjs';

before(() => launch());
after(closeBrowser);

// One table per language: accessible-names.json the Japanese, accessible-names.<tag>.json each
// other language's, the same for both fronts.
const tableOf = (file) => JSON.parse(readFileSync(join(repository, 'tests', file), 'utf8'));
const table = tableOf('accessible-names.json');
const tables = readdirSync(join(repository, 'tests'))
                   .map((file) => /^accessible-names(?:\.(.+))?\.json$/.exec(file))
                   .filter((match) => match !== null)
                   .map((match) => ({ tag: match[1] || 'ja', table: tableOf(match[0]) }));

// The table speaks AT-SPI; these are the roles of Chromium's tree that a screen reader hears as
// the same thing. A label is static text, or a picture where the design's label shows only a
// colour (the swatches).
const roles = {
    'push button': ['button'],
    'scroll bar': ['slider'],
    text: ['textbox'],
    image: ['image'],
    label: ['StaticText', 'image'],
};

// The menu item that opens each window, as a click on it does.
const menuItems = Object.fromEntries(windowWays.map((w) => [w.id, w.item]));

// The nodes under the element with this id that a screen reader finds (ignored ones left out).
async function treeOf(page, cdp, id)
{
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const { result } = await cdp.send('Runtime.evaluate', { expression: `document.getElementById('${id}')` });
    const { node: element } = await cdp.send('DOM.describeNode', { objectId: result.objectId });
    const root = nodes.find((node) => node.backendDOMNodeId === element.backendNodeId);
    const found = [];
    const walk = (node) => {
        if (!node.ignored)
            found.push(node);
        for (const child of node.childIds || [])
            if (byId.has(child))
                walk(byId.get(child));
    };
    walk(root);
    return found;
}

const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value.value;
// Spaces as the accessibility tree gives them: a run of any spaces (full-width ones too) is one.
const spaced = (text) => text.replace(/\s+/g, ' ').trim();
const nameOf = (node) => spaced(node.name?.value || '');

for (const { tag, table } of tables) {
    const name = `every window reads as the desktop's in ${tag}: its title, every control the keyboard reaches, ` +
        'every named object';
    test(name, () => withPage({ lang: tag }, async (page) => {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Accessibility.enable');
        await cdp.send('DOM.enable');
        for (const window of table.windows) {
            const id = window.window;
            if (menuItems[id]) {
                await page.locator(`#${menuItems[id]}`).dispatchEvent('click');
                await page.locator(`#${id}`).waitFor();
            }
            const nodes = await treeOf(page, cdp, id);
            if (id === 'Form1')
                assert.equal(spaced(await page.title()), spaced(window.title));
            else {
                assert.equal(nodes[0].role.value, 'dialog', id);
                assert.equal(nameOf(nodes[0]), spaced(window.title), `${id}: its title`);
                assert.equal(property(nodes[0], 'modal'), true, `${id} says it is modal`);
            }
            const reads = (entry) => {
                const [role, ...rest] = entry.split(':');
                const name = spaced(rest.join(':'));
                return nodes.some((node) => roles[role].includes(node.role.value) && nameOf(node) === name);
            };
            const reached = nodes.filter((node) => property(node, 'focusable') && node.role.value !== 'menuitem'
                    && node.role.value !== 'RootWebArea' && node.role.value !== 'dialog');
            const focusable = table.windows.find((w) => w.window === id).focusable;
            assert.equal(reached.length, focusable.length,
                `${id}: the keyboard reaches ${reached.map((n) => `${n.role.value}:${nameOf(n)}`)}`);
            assert.deepEqual(
                focusable.filter((entry) => !reads(entry)), [], `${id}: controls not read as on the desktop`);
            assert.deepEqual(
                window.named.filter((entry) => !reads(entry)), [], `${id}: objects not read as on the desktop`);
            if (menuItems[id]) {
                const close = id === 'KelvaOPT'          ? 'Command6'
                    : id === 'Syuryo' || id === 'GPriYN' ? 'Command2'
                                                         : 'Command1';
                await page.locator(`#${id} [data-name="${close}"]`).click();
                await page.locator(`#${id}`).waitFor({ state: 'detached' });
            }
        }
    }));
}

test(
    'the main window is the page\'s one main landmark: its title as the one level-one heading, its menu bar and board in it',
    () => withPage({}, async (page) => {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Accessibility.enable');
        await cdp.send('DOM.enable');
        const { nodes: all } = await cdp.send('Accessibility.getFullAXTree');
        const shown = all.filter((node) => !node.ignored);
        assert.deepEqual(shown.filter((node) => node.role.value === 'main').length, 1, 'one main landmark');
        const headings = shown.filter((node) => node.role.value === 'heading')
                             .map((node) => `${property(node, 'level')}:${nameOf(node)}`);
        const form1 = table.windows.find((w) => w.window === 'Form1');
        assert.deepEqual(headings, [`1:${spaced(form1.title)}`]);
        const main = await treeOf(page, cdp, 'Form1');
        assert.equal(main[0].role.value, 'main');
        const inMain = (role, name) => main.some((node) => node.role.value === role && nameOf(node) === name);
        assert.ok(inMain('heading', spaced(form1.title)), 'the heading in the main landmark');
        assert.ok(inMain('menubar', 'メニュー'), 'the menu bar in the main landmark');
        assert.ok(inMain('image', '黒板'), 'the board in the main landmark');
        for (const entry of form1.focusable) {
            const [role, name] = entry.split(':');
            assert.ok(main.some((node) => roles[role].includes(node.role.value) && nameOf(node) === name), entry);
        }
    }));

test('the scroll bars: named by their captions, described as on the desktop, their values in words',
    () => withPage({}, async (page) => {
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Accessibility.enable');
        await cdp.send('DOM.enable');
        const bar = async (control) => (await treeOf(page, cdp, control))[0];
        for (const { control, name, description } of table.scrollBars) {
            const node = await bar(control);
            assert.equal(node.role.value, 'slider');
            assert.equal(nameOf(node), name);
            assert.equal(node.description?.value, description, `${control}'s description`);
        }
        const valueText = (control) => page.locator(`#${control}`).getAttribute('aria-valuetext');
        assert.equal(await valueText('HScroll1'), '3 等分');
        assert.equal(await valueText('HScroll2'), '10000（はやい 0 ～ おそい 30000）');
        await page.keyboard.press('ArrowRight');
        assert.equal(await valueText('HScroll1'), '4 等分');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Home');
        assert.equal(await valueText('HScroll2'), '0（はやい 0 ～ おそい 30000）');
        // The labels beside them are read, not hidden.
        for (const label of ['Label2', 'Label19', 'Label21', 'Label22'])
            assert.equal(await page.locator(`#${label}`).getAttribute('aria-hidden'), null, label);
    }));

test('the colour options: the swatches by half, kind and colour, the black ones by name only, the buttons by half',
    () => withPage({}, async (page) => {
        await page.locator('#IDM_Option').dispatchEvent('click');
        const options = page.getByRole('dialog', { name: 'オプション' });
        await options.waitFor();
        // In the design's order: row by row, each button before the swatches it sets.
        assert.equal(await options.ariaSnapshot(), [
            '- dialog "オプション":',
            '  - text: 色の設定は、等分数が１００未満の時を基準にしています。 １００以上の時は、見づらくなるため、中を塗っていた色（中ぬり）を外枠の色（わく線）にします。',
            '  - button "ＯＫ"',
            '  - group "色":',
            '    - text: 色 3＜等分数＜100の時 (100以上の時) 上',
            '    - button "上のわく線": わく線',
            '    - img "上のわく線の色 黒"',
            '    - img "100以上の時の上のわく線の色 赤"',
            '    - button "上の中ぬり": 中ぬり',
            '    - img "上の中ぬりの色 赤"',
            '    - img "100以上の時の上の中ぬりの色 黒"',
            '    - text: つねに黒 下',
            '    - button "下のわく線": わく線',
            '    - img "下のわく線の色 黒"',
            '    - img "100以上の時の下のわく線の色 水色"',
            '    - button "下の中ぬり": 中ぬり',
            '    - img "下の中ぬりの色 水色"',
            '    - img "100以上の時の下の中ぬりの色 黒"',
            '    - text: つねに黒',
            '  - button "ｷｬﾝｾﾙ"',
        ].join('\n'));
    }));

test('the board\'s words reach a polite live region in order: a move\'s start and end, a new count, a clear',
    () => withPage({}, async (page) => {
        const status = page.locator('#boardStatus');
        assert.equal(await status.getAttribute('role'), 'status');
        assert.equal(await page.locator('#board').getAttribute('aria-describedby'), 'boardStatus');
        // Every text the region takes, and whether the board was busy then.
        await page.evaluate(() => {
            const region = /** @type {HTMLElement} */ (document.getElementById('boardStatus'));
            const board = /** @type {HTMLElement} */ (document.getElementById('board'));
            globalThis.spoken = [];
            new MutationObserver(
                () => globalThis.spoken.push(`${region.textContent} busy=${board.getAttribute('aria-busy')}`))
                .observe(region, { childList: true, characterData: true, subtree: true });
        });
        for (let i = 0; i < 7; ++i)
            await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Home');
        await page.locator('#Command1').click();
        await waitForBoardLabel(page, /^10 等分したおうぎ形を並べかえた図$/);
        await page.locator('#IDM_GamenClr').click();
        await waitForBoardLabel(page, /^何も書かれていない黒板$/);
        const spoken = await page.evaluate(() => globalThis.spoken);
        assert.deepEqual(spoken.slice(-4), [
            '円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色） busy=false',
            '並べかえの途中 busy=true',
            '10 等分したおうぎ形を並べかえた図 busy=false',
            '何も書かれていない黒板 busy=false',
        ]);
        assert.equal(
            spoken[0], '円を 4 等分した図（上半分 2 こ 赤、下半分 2 こ 水色） busy=false', 'a new count is announced');
    }));
