#!/usr/bin/env bash
# kembra-cli gerar --saida: a +Milionária closure file carries its trevo lines as "MM" lines, as the window
# saves it, and conferir reads them back as the trevo list.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$(dirname "$0")/comum.sh"
mm=("$CLI" gerar --jogo MM --numeros "01 02 03 04 05 06 07" --marcado 6 --garantia 6 --condicao 6)

"${mm[@]}" --trevos "01 04 06" --saida "$tmp/f.txt" >"$tmp/o" 2>/dev/null || falha "MM: status"
# Header, then the trevo lines, then the tickets, all CR LF.
[ "$(sed -n '9,11p' "$tmp/f.txt" | tr -d '\r' | tr '\n' '|')" = "MM 01 04|MM 01 06|MM 04 06|" ] ||
  falha "MM: linhas MM $(sed -n '9,11p' "$tmp/f.txt" | tr -d '\r' | tr '\n' '|')"
[ "$(sed -n '12p' "$tmp/f.txt" | tr -d '\r')" = "01 02 03 04 05 06" ] || falha "MM: primeiro bilhete"
[ "$(grep -c $'\r$' "$tmp/f.txt")" -eq 18 ] || falha "MM: CR LF"

# The conference takes the trevos from the file: 7 tickets x 3 trevo lines.
"$CLI" conferir "$tmp/f.txt" --jogo MM --resultado "01 02 03 04 05 06" --trevos "01 04" >"$tmp/o" 2>&1 ||
  falha "conferir: status"
for l in '1 acerto(s) de 6 ponto(s) com 2 trevo(s)' '2 acerto(s) de 6 ponto(s) com 1 trevo(s)' \
  '6 acerto(s) de 5 ponto(s) com 2 trevo(s)' '12 acerto(s) de 5 ponto(s) com 1 trevo(s)'; do
  grep -qx "$l" "$tmp/o" || falha "conferir: $l"
done
grep -q 'ignorada' "$tmp/o" && falha "conferir: linhas MM tomadas por bilhetes"

# The pool counts the tickets alone and prices each with every trevo line of the file: 7 x 3 x R$ 6,00.
"$CLI" bolao "$tmp/f.txt" --jogo MM --cotas 2 --trevos "$tmp/f.txt" >"$tmp/o" 2>&1
grep -qx 'Quantidade de jogos: 7' "$tmp/o" || falha "bolão: jogos $(tr '\n' '|' <"$tmp/o")"
grep -qx 'Valor do bolão: R\$ 126,00' "$tmp/o" || falha "bolão: valor $(tr '\n' '|' <"$tmp/o")"

# verificar takes the trevo lines for no tickets and writes them back.
"$CLI" verificar "$tmp/f.txt" --jogo MM --numeros "01 02 03 04 05 06 07" --marcado 6 --garantia 6 --condicao 6 \
  --saida "$tmp/v.txt" >"$tmp/o" 2>"$tmp/e" || falha "verificar: status"
grep -q 'ignorada' "$tmp/e" && falha "verificar: linhas MM tomadas por bilhetes"
cmp -s "$tmp/f.txt" "$tmp/v.txt" || falha "verificar: arquivo regravado difere"

# Euromillions: every pair of the stars, whatever their criterion; the counter stays the last line.
printf '01 02 03 04 05\r\n' >"$tmp/em.txt"
em=("$CLI" verificar "$tmp/em.txt" --jogo EM --numeros "01 02 03 04 05" --marcado 5 --garantia 5 --condicao 5)
"${em[@]}" --trevos "02 05 08 09" --trevos-garantia 1 >"$tmp/o" 2>/dev/null || falha "EM verificar: status"
[ "$(sed -n '/^Trevos:$/,$p' "$tmp/o" | sed '1d;$d' | tr '\n' '|')" = "02 05|02 08|02 09|05 08|05 09|08 09|" ] ||
  falha "EM verificar: $(tr '\n' '|' <"$tmp/o")"
tail -1 "$tmp/o" | grep -q '^1\. Sendo 0' || falha "EM verificar: contador por último"

# Without trevos, and for Euromillions (whose files have no trevo lines), no "MM" line is written.
"${mm[@]}" --saida "$tmp/s.txt" >/dev/null 2>&1 || falha "sem trevos: status"
grep -q '^MM' "$tmp/s.txt" && falha "sem trevos: linha MM"
"$CLI" gerar --jogo EM --numeros "01 02 03 04 05" --marcado 5 --garantia 5 --condicao 5 --trevos "08 09" \
  --saida "$tmp/e.txt" >"$tmp/o" 2>/dev/null || falha "EM: status"
grep -q '^MM' "$tmp/e.txt" && falha "EM: linha MM"
grep -qx '08 09' "$tmp/o" || falha "EM: estrelas na saída"

ruins=("verificar $tmp/f.txt --jogo MM --numeros 01,02,03,04,05,06,07 --marcado 6 --garantia 6 --condicao 6 --trevos 01,02")
confereRuins

[ $falhas -eq 0 ] && echo "OK" && exit 0
exit 1
