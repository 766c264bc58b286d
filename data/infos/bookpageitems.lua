-- What single page items of a book show on one page. The study's diary
-- shows its page pictures by the name in its item list and needs none.
BookPageItems = {
}
