#!/usr/bin/perl
# Adds the `continue` statement to a pristine Lua 5.1 src/ folder (given as
# the only argument): a reserved word in the lexer, and a statement in the
# parser that jumps to the innermost loop's next test, closing the upvalues
# of the locals it leaves behind as `break` does.
#
# Every edit finds its place by content and must find it exactly once; any
# mismatch (another Lua release, an already edited tree) stops with an error
# naming the place, before anything is written.
use strict;
use warnings;

@ARGV == 1 or die "usage: $0 <lua src folder>\n";
my $src = $ARGV[0];

my %text;
for my $file (qw(llex.h llex.c lparser.c)) {
    open(my $in, '<', "$src/$file") or die "lua_continue: cannot read $src/$file: $!\n";
    local $/;
    $text{$file} = <$in>;
    close($in);
    die "lua_continue: $file already has continue\n" if $text{$file} =~ /TK_CONTINUE|"continue"/;
}

# Replaces the single match of $pattern in $file by what $make returns for it.
sub edit {
    my ($file, $place, $pattern, $make) = @_;
    my $count = 0;
    $count++ while $text{$file} =~ /$pattern/g;
    $count == 1 or die "lua_continue: found $place $count times in $file, expected once\n";
    $text{$file} =~ s/$pattern/$make->()/e;
}

# --- lexer: the reserved word, right after `break` in both lists ----------

edit('llex.h', 'the TK_BREAK token', qr/(\bTK_BREAK,)/, sub { "$1 TK_CONTINUE," });
edit('llex.c', 'the "break" token name', qr/("break",)/, sub { qq{$1 "continue",} });

# --- parser ----------------------------------------------------------------

edit('lparser.c', 'the breaklist field of BlockCnt',
     qr/(\n([ \t]*)int breaklist;[^\n]*\n)/,
     sub { "$1$2int continuelist;  /* list of jumps to the next test of this loop */\n" });

edit('lparser.c', 'the isbreakable field of BlockCnt',
     qr/(\n([ \t]*)lu_byte isbreakable;[^\n]*\n)/,
     sub { "$1"
         . "$2lu_byte testscope;  /* true if its locals stay in scope for the loop's test */\n"
         . "$2lu_byte continuevars;  /* fewest locals active at a `continue' */\n" });

edit('lparser.c', 'the breaklist start in enterblock',
     qr/(\n([ \t]*)bl->breaklist = NO_JUMP;[^\n]*\n)/,
     sub { "$1"
         . "$2bl->continuelist = NO_JUMP;\n"
         . "$2bl->testscope = 0;\n"
         . "$2bl->continuevars = cast_byte(LUAI_MAXVARS);  /* no `continue' yet */\n" });

my $continue_functions = <<'C';
static void continuestat (LexState *ls) {
  /* jumps to the next test of the innermost loop; the locals it leaves go
     out of scope, so their upvalues are closed as `break' does. The locals
     of a repeat-until body's own block stay: its condition sees them. */
  FuncState *fs = ls->fs;
  BlockCnt *bl = fs->bl;
  int upval = 0;
  int level = fs->nactvar;  /* first local that goes out of scope */
  while (bl && !bl->isbreakable) {
    if (!bl->testscope) {
      upval |= bl->upval;
      level = bl->nactvar;
    }
    bl = bl->previous;
  }
  if (!bl)
    luaX_syntaxerror(ls, "no loop to continue");
  if (upval)
    luaK_codeABC(fs, OP_CLOSE, level, 0, 0);
  if (level < bl->continuevars)
    bl->continuevars = cast_byte(level);
  luaK_concat(fs, &bl->continuelist, luaK_jump(fs));
}


static void repeatcontinue (FuncState *fs, BlockCnt *loop) {
  /* `continue' lands before the condition of repeat-until, which sees the
     body's locals: those whose declaration a `continue' skipped are nil */
  int skipped = fs->nactvar - loop->continuevars;
  if (loop->continuelist != NO_JUMP && skipped > 0) {
    int normal = luaK_jump(fs);  /* the path that declared them all */
    luaK_patchtohere(fs, loop->continuelist);
    luaK_nil(fs, loop->continuevars, skipped);
    luaK_patchtohere(fs, normal);
  }
  else
    luaK_patchtohere(fs, loop->continuelist);
}

C
edit('lparser.c', 'the whilestat function',
     qr/(\nstatic void whilestat \()/, sub { "\n$continue_functions$1" });

edit('lparser.c', 'the jump back to the test in whilestat',
     qr/(\n([ \t]*)block\(ls\);[^\n]*\n)(\s*luaK_patchlist\(fs, luaK_jump\(fs\), whileinit\);)/,
     sub { "$1$2luaK_patchlist(fs, bl.continuelist, whileinit);  /* `continue' tests again */\n$3" });

edit('lparser.c', 'the scope block of repeatstat',
     qr/(\n([ \t]*)enterblock\(fs, &bl2, 0\);[^\n]*\n)/,
     sub { "$1$2bl2.testscope = 1;\n" });

edit('lparser.c', 'the condition of repeatstat',
     qr/(\n([ \t]*)condexit = cond\(ls\);[^\n]*inside scope block)/,
     sub { "\n$2repeatcontinue(fs, &bl1);$1" });

edit('lparser.c', 'the end of the declared variables\' scope in forbody',
     qr/(\n([ \t]*)leaveblock\(fs\);[^\n]*end of scope for declared variables[^\n]*\n)/,
     sub { "$1$2luaK_patchtohere(fs, fs->bl->continuelist);  /* `continue' steps the loop */\n" });

edit('lparser.c', 'the break case of statement',
     qr/(\n([ \t]*)case TK_BREAK: \{[^}]*\}\n)/,
     sub { "$1"
         . "$2case TK_CONTINUE: {  /* stat -> continuestat */\n"
         . "$2  luaX_next(ls);  /* skip CONTINUE */\n"
         . "$2  continuestat(ls);\n"
         . "$2  return 1;  /* must be last statement */\n"
         . "$2}\n" });

for my $file (sort keys %text) {
    my $tmp = "$src/$file.tmp";
    open(my $out, '>', $tmp) or die "lua_continue: cannot write $tmp: $!\n";
    print $out $text{$file};
    close($out) or die "lua_continue: cannot write $tmp: $!\n";
    rename($tmp, "$src/$file") or die "lua_continue: cannot replace $src/$file: $!\n";
}
