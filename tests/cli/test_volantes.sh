#!/usr/bin/env bash
# kembra-cli volantes: cells without pixels, PDF and PNG files, refusals and argument errors.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
export QT_QPA_PLATFORM=offscreen


printf '// KEMBRA MS\n01 02 03 04 05 06\n10 20 30 40 50 60\n07 17 27 37 47 57\n05 11 22 33 44 55 59\n' >"$tmp/mega.txt"

# Cells of the second slip: ticket 4 alone, the quantity of ticket 1, the shares and the Teimosinha.
"$CLI" volantes "$tmp/mega.txt" --jogo MS --cotas 25 --teimosinha 4 --celulas >"$tmp/o" 2>"$tmp/e" || falha "células: status"
sed -n '/^volante 2:/,$p' "$tmp/o" >"$tmp/v2"
[ "$(head -2 "$tmp/v2")" = "$(printf 'volante 2: RelMegaModelo2018\nlegenda: 4')" ] || falha "células: cabeçalho do volante 2"
[ "$(grep -c '^1 ' "$tmp/v2")" -eq 7 ] || falha "células: painel 1 com 7 números"
grep -q '^[23] ' "$tmp/v2" && falha "células: painéis 2 e 3 em branco"
for l in "quantidade 6" "teimosinha 4" "dezena 2" "unidade 5"; do
  grep -qx "$l" "$tmp/v2" || falha "células: '$l'"
done
[ "$(grep -c '^volante ' "$tmp/o")" -eq 2 ] || falha "células: 2 volantes"

# Another model by its button caption; Dia de Sorte months in sequence.
printf '01 02 03 04 05 06 07\n08 09 10 11 12 13 14\n' >"$tmp/dds.txt"
"$CLI" volantes "$tmp/dds.txt" --jogo DDS --meses "3 7" --sequencial --celulas >"$tmp/o" 2>/dev/null || falha "meses: status"
[ "$(grep '^mes-' "$tmp/o" | tr '\n' ' ')" = "mes-1 3 mes-2 7 " ] || falha "meses: $(grep '^mes-' "$tmp/o" | tr '\n' ' ')"
"$CLI" volantes "$tmp/mega.txt" --jogo MS --modelo "Modelo 2012" --celulas >"$tmp/o" 2>/dev/null
[ "$(head -1 "$tmp/o")" = "volante 1: RelMegasena" ] || falha "modelo pelo botão"

# PDF with one page per official slip, read back by a PDF reader when there is one.
"$CLI" volantes "$tmp/mega.txt" --jogo MS --modo oficial --margem-topo 60,5 --margem-esquerda 0 --pdf "$tmp/m.pdf" 2>"$tmp/e" \
  || falha "pdf: status ($(cat "$tmp/e"))"
head -c 5 "$tmp/m.pdf" | grep -q '%PDF-' || falha "pdf: cabeçalho"
grep -q '^2 volantes em 2 páginas\.$' "$tmp/e" || falha "pdf: resumo ($(cat "$tmp/e"))"
if command -v pdfinfo >/dev/null; then
  pdfinfo "$tmp/m.pdf" | grep -q '^Pages: *2$' || falha "pdf: 2 páginas"
  pdfinfo "$tmp/m.pdf" | grep -q '^Title: *MSEN2018$' || falha "pdf: título do trabalho"
fi

# PNG: one file a page at the asked resolution.
"$CLI" volantes "$tmp/mega.txt" --jogo MS --png "$tmp/png" --dpi 50 >"$tmp/o" 2>/dev/null || falha "png: status"
[ "$(wc -l <"$tmp/o")" -eq 1 ] && [ -s "$tmp/png/pagina-001.png" ] || falha "png: arquivo"

# Refusals of the print tab: status 1 and its message.
printf '01 02 03 04 05\n' >"$tmp/mg5.txt"
"$CLI" volantes "$tmp/mg5.txt" --jogo MG5 --celulas >/dev/null 2>"$tmp/e" && falha "Minas 5 em papel"
"$CLI" volantes "$tmp/mg5.txt" --jogo MG5 --modo oficial --celulas >/dev/null 2>&1 || falha "Minas 5 no volante oficial"
grep -q 'não aceitam impressão em A4' "$tmp/e" || falha "Minas 5: mensagem"
printf '01 02 03 04 05 06 07 08 09 10\n' >"$tmp/tm.txt"
"$CLI" volantes "$tmp/tm.txt" --jogo TM --celulas >/dev/null 2>"$tmp/e" && falha "Timemania sem lista online"
grep -q 'Gerar online' "$tmp/e" || falha "Timemania: mensagem"

# Argument errors: status 2 and a Portuguese message.
ruins=(
  "volantes $tmp/mega.txt --celulas"
  "volantes $tmp/mega.txt --jogo MS"
  "volantes $tmp/mega.txt --jogo MS --celulas --pdf x.pdf"
  "volantes $tmp/mega.txt --jogo MS --modelo Inexistente --celulas"
  "volantes $tmp/mega.txt --jogo MS --modo lateral --celulas"
  "volantes $tmp/mega.txt --jogo MS --margem-topo abc --celulas"
  "volantes $tmp/mega.txt --jogo MS --margem-topo nan --png $tmp/png"
  "volantes $tmp/mega.txt --jogo MS --margem-esquerda -inf --celulas"
  "volantes $tmp/mega.txt --jogo OU --celulas"
)
for r in "${ruins[@]}"; do
  # shellcheck disable=SC2086
  "$CLI" $r >/dev/null 2>"$tmp/e"
  st=$?
  [ $st -eq 2 ] || falha "'$r': status $st"
  grep -q '^Erro: ' "$tmp/e" || falha "'$r': mensagem"
done

# A missing file is a file error: one line naming it, status 1.
"$CLI" volantes $tmp/nao-existe.txt --jogo MS --celulas >/dev/null 2>"$tmp/e"
st=$?
[ $st -eq 1 ] || falha "arquivo ausente: status $st"
grep -q 'nao-existe.txt' "$tmp/e" || falha "arquivo ausente: mensagem sem o nome"

# A number the game does not have, or a side-game line of the wrong width, is no slip: the line and its
# reason, status 1, nothing printed.
printf '01 02 03 04 05 06\n61 62 63 64 65 66\n' >"$tmp/fora.txt"
"$CLI" volantes "$tmp/fora.txt" --jogo MS --celulas >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "Mega-Sena 61: status"
grep -qx "Erro: linha 2: o número 61 está fora do universo de 1 a 60." "$tmp/e" || falha "Mega-Sena 61: $(cat "$tmp/e")"
[ -s "$tmp/o" ] && falha "Mega-Sena 61: volantes impressos"
loteca14="X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00"
"$CLI" supersete gerar --selecao "5 0 1 3 2 9 4" --garantia 7 >"$tmp/ss.txt"
ss=$(head -1 "$tmp/ss.txt")
while IFS='|' read -r jogo linha; do
  printf '%s\n' "$linha" >"$tmp/lat.txt"
  "$CLI" volantes "$tmp/lat.txt" --jogo "$jogo" --celulas >"$tmp/o" 2>"$tmp/e"
  [ $? -eq 1 ] || falha "$jogo '$linha': status"
  grep -q "^Erro: a linha \"$linha\" não é um bilhete deste jogo.$" "$tmp/e" || falha "$jogo '$linha': $(cat "$tmp/e")"
done <<FIM
LT|X00 X00 X00
LT|XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX XXX
LT|$loteca14 X00
SS|${ss% *}
SS|$ss 5
FIM
# The good lines still print.
printf '%s\n' "$loteca14" >"$tmp/lat.txt"
"$CLI" volantes "$tmp/lat.txt" --jogo LT --celulas >/dev/null 2>&1 || falha "Loteca válida"
"$CLI" volantes "$tmp/ss.txt" --jogo SS --celulas >/dev/null 2>&1 || falha "Super Sete válida"

# A write that cannot finish (file size limit with the signal ignored, as a full disk): status 1 with the
# system's reason, the old PDF and the old pages as they were, no temporary file left.
limitado() { (trap '' XFSZ; ulimit -f 2; exec "$CLI" "$@"); }
mkdir "$tmp/saida"
printf 'pdf antigo' >"$tmp/saida/v.pdf"
limitado volantes "$tmp/mega.txt" --jogo MS --pdf "$tmp/saida/v.pdf" >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "pdf limitado: status"
grep -q "^Não foi possível gravar o arquivo \"$tmp/saida/v.pdf\": ." "$tmp/e" || falha "pdf limitado: $(cat "$tmp/e")"
[ "$(cat "$tmp/saida/v.pdf")" = "pdf antigo" ] || falha "pdf limitado: arquivo antigo perdido"
printf 'p1' >"$tmp/saida/pagina-001.png"
printf 'p2' >"$tmp/saida/pagina-002.png"
limitado volantes "$tmp/mega.txt" --jogo MS --png "$tmp/saida" --dpi 300 >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "png limitado: status"
[ "$(cat "$tmp/saida/pagina-001.png")$(cat "$tmp/saida/pagina-002.png")" = "p1p2" ] || falha "png limitado: páginas antigas alteradas"
[ "$(ls -A "$tmp/saida" | tr '\n' ' ')" = "pagina-001.png pagina-002.png v.pdf " ] || falha "sobras: $(ls -A "$tmp/saida")"

[ $falhas -eq 0 ] && echo "volantes: tudo certo"
exit $falhas
