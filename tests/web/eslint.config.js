// The browser tests' lint: the page's own rules (web/eslint.config.js) for Node's modules, whose
// functions also run in the page (the browser's globals), with the tools the page installs
// (web/node_modules).
import js from '../../web/node_modules/@eslint/js/src/index.js';
import globals from '../../web/node_modules/globals/index.js';

export default [
    {ignores: ['node_modules/']},
    js.configs.recommended,
    {
        files: ['*.mjs', 'eslint.config.js'],
        languageOptions: {
            ecmaVersion: 2022,
            sourceType: 'module',
            globals: {...globals.node, ...globals.browser, SANSU_ASSETS: 'writable'}
        },
    },
    {
        rules: {
            'eqeqeq': 'error',
            'no-var': 'error',
            'prefer-const': 'error',
            'no-implicit-globals': 'error',
            // A function that runs in the page takes the test's values as arguments, under their
            // own names: it cannot see the test's variables, so the names may repeat them.
            'no-shadow': 'off',
            'no-unused-vars': ['error', {args: 'after-used', ignoreRestSiblings: true}],
            // The texts the tests expect hold the program's full-width spaces.
            'no-irregular-whitespace': ['error', {skipStrings: true, skipTemplates: true, skipComments: true}],
        },
    },
];
