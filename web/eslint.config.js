// The page's lint: ESLint's recommended rules, plus the few that keep the code plain.
import js from '@eslint/js';
import globals from 'globals';

export default [
    {ignores: ['node_modules/']},
    js.configs.recommended,
    {
        files: ['page/*.js'],
        languageOptions: {ecmaVersion: 2022, sourceType: 'module', globals: globals.browser},
        // A module holds one role and a function one step: both stay short enough to read whole.
        rules: {
            'max-lines': ['error', {max: 300}],
            'max-lines-per-function': ['error', {max: 80}],
        },
    },
    {
        files: ['tools/*.mjs', 'eslint.config.js'],
        languageOptions: {ecmaVersion: 2022, sourceType: 'module', globals: globals.node},
    },
    {
        files: ['offline/sw.js'],
        languageOptions: {ecmaVersion: 2022, sourceType: 'script', globals: globals.serviceworker},
    },
    {
        rules: {
            'eqeqeq': 'error',
            'no-var': 'error',
            'prefer-const': 'error',
            'no-implicit-globals': 'error',
            'no-shadow': 'error',
            'no-unused-vars': ['error', {args: 'after-used'}],
        },
    },
];
