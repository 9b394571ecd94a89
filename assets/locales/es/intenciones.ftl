### Lo que un enemigo va a hacer. Se lee detrás de su nombre y dos puntos
### («Spam: …», «Spam actúa: …»), así que va sin punto final; lo que prevé
### después se le encadena detrás.

intencion-ataque = Ataque de { $dano }
intencion-ataque-multiple = Ataque de { $golpes } golpes de { $dano }
intencion-ataque-ritmo = { $golpes ->
    [one] Ritmo de un golpe de { $dano }
   *[other] Ritmo de { $golpes } golpes de { $dano }
}
intencion-bloqueo = Se protege
intencion-mejora = Se refuerza
intencion-debilita = Algo para fastidiarte
intencion-aviso = Prepara algo
intencion-desconocida = Intención desconocida
intencion-aturdido = Aturdido, pierde su turno
combate-intencion-nada = Nada
intencion-despues = y después, { $accion }
