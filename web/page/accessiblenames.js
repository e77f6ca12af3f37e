// @ts-check
// What assistive technology reads where a control's own text would not say it, in the desktop's
// words: one place for the page's names and descriptions.

/** @type {Record<string, Record<string, string>>} */
const names = {
    KelvaOPT: {
        Command2: '上のわく線',
        Command3: '上の中ぬり',
        Command4: '下のわく線',
        Command5: '下の中ぬり',
        Label7: '上のわく線の色',
        Label8: '上の中ぬりの色',
        Label9: '下のわく線の色',
        Label10: '下の中ぬりの色',
        Label2: '100以上の時の上のわく線の色',
        Label5: '100以上の時の下のわく線の色',
        Label3: '100以上の時の上の中ぬりの色 黒',
        Label6: '100以上の時の下の中ぬりの色 黒',
    },
    Mokuteki: { Text1: 'このプログラムの目的' },
    Kaihatu: { PictureButton: '「このプログラムについて」を開く' },
};

/** @type {Record<string, Record<string, string>>} */
const descriptions = {
    Form1: {
        HScroll1: '円を何等分するか（3 から 250）',
        HScroll2: '左のはしがいちばんはやく、右へ行くほどおそい',
    },
};

/**
 * The accessible name of control `control` of window `window`; '' where its text says it.
 * @param {string} window
 * @param {string} control
 */
export function accessibleName(window, control)
{
    return (names[window] || {})[control] || '';
}

/**
 * The accessible description of control `control` of window `window`; '' where it has none.
 * @param {string} window
 * @param {string} control
 */
export function accessibleDescription(window, control)
{
    return (descriptions[window] || {})[control] || '';
}
