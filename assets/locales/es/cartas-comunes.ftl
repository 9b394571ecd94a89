### Cómo se lee una carta: su nombre, su coste, su tipo y las líneas de su
### ficha. Las cartas se oyen muchas veces por combate: frases cortas.

carta-capa-nombre = { $carta }
carta-capa-nombre-mejorada = { $carta }, con mejora
carta-minimalista = Carta minimalista, sin nombre
carta-capa-coste = { $coste ->
    [0] gratis
   *[other] { $coste } de energía
}
carta-capa-coste-cero = gratis
carta-capa-injugable = injugable
carta-capa-comparar = Antes: { $antes } Mejorada: { $despues }

## La lectura de una carta en la mano, en una lista o en el registro.

carta-foco = { $carta }, { $coste }: { $resumen }
carta-foco-sin-resumen = { $carta }, { $coste }
carta-foco-detallado = { $carta }, { $coste }: { $resumen }. { $efecto }

## Tipos de carta

carta-tipo-ataque = Ataque
carta-tipo-habilidad = Habilidad
carta-tipo-poder = Poder
carta-tipo-estado = Estado
carta-tipo-maldicion = Maldición
carta-tipo-bicho = Bicho
