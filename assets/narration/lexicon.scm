;; Words of the narration that the voice must say in a way of their own.
;; Loaded into festival before the phrases are spoken.
;;
;; The letter names, as a teacher says them to a child learning letters: slowly,
;; with the vowel held and the consonants whole. A vowel phone written twice or
;; more holds the vowel without stretching the burst or the hiss around it.
;; The rows of the letter names speak these words ("sayletterb.") at rate=0.5.
(lex.add.entry '("saylettera" n (((ey ey) 1))))
(lex.add.entry '("sayletterb" n (((b iy iy iy) 1))))
(lex.add.entry '("sayletterc" n (((s iy iy) 1))))
(lex.add.entry '("sayletterd" n (((d iy iy iy) 1))))
(lex.add.entry '("saylettere" n (((iy iy iy iy) 1))))
(lex.add.entry '("sayletterf" n (((eh eh f) 1))))
(lex.add.entry '("sayletterg" n (((jh iy iy iy) 1))))
(lex.add.entry '("sayletterh" n (((ey ch) 1))))
(lex.add.entry '("sayletteri" n (((ay ay) 1))))
(lex.add.entry '("sayletterj" n (((jh ey) 1))))
(lex.add.entry '("sayletterk" n (((k ey) 1))))
(lex.add.entry '("sayletterl" n (((eh l) 1))))
(lex.add.entry '("sayletterm" n (((eh eh m) 1))))
(lex.add.entry '("saylettern" n (((eh eh n) 1))))
(lex.add.entry '("saylettero" n (((ow ow) 1))))
(lex.add.entry '("sayletterp" n (((p iy iy iy) 1))))
(lex.add.entry '("sayletterq" n (((k y uw) 1))))
(lex.add.entry '("sayletterr" n (((aa r) 1))))
(lex.add.entry '("sayletters" n (((eh eh s) 1))))
(lex.add.entry '("saylettert" n (((t iy iy) 1))))
(lex.add.entry '("sayletteru" n (((y uw uw) 1))))
(lex.add.entry '("sayletterv" n (((v iy iy) 1))))
(lex.add.entry '("sayletterw" n (((d ah) 1) ((b ax l) 0) ((y uw) 1))))
(lex.add.entry '("sayletterx" n (((eh eh k s) 1))))
(lex.add.entry '("saylettery" n (((w ay) 1))))
(lex.add.entry '("sayletterz" n (((z iy iy) 1))))
