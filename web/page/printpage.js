// @ts-check
// Printing in the page: the browser prints only what is being printed, nothing else of the page.

// The page printing shows: only what is being printed, nothing else of the page.
export class PrintPage {
    constructor()
    {
        this.page = document.createElement('div');
        this.page.id = 'printPage';
        // The page's own title while a print is under way (the browser names the print after it).
        /** @type {string | null} */
        this.shownTitle = null;
        window.addEventListener('afterprint', () => this.done());
    }

    /**
     * Prints what `fill` puts on the page, under `title` (the page's own title if none); false
     * when the browser cannot print.
     * @param {string} kind
     * @param {(page: HTMLElement) => void} fill
     * @param {string} [title]
     */
    print(kind, fill, title)
    {
        this.page.className = kind;
        this.page.replaceChildren();
        fill(this.page);
        document.body.append(this.page);
        this.shownTitle ??= document.title;
        document.title = title ?? this.shownTitle;
        try {
            window.print();
            return true;
        } catch {
            this.done();
            return false;
        }
    }

    done()
    {
        this.page.remove();
        if (this.shownTitle !== null)
            document.title = this.shownTitle;
        this.shownTitle = null;
    }
}
