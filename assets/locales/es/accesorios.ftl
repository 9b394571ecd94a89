### Accesorios: lo que Zumbillo lleva encima y le ayuda durante toda la partida.

accesorio-termo-cafe-nombre = Termo de café
accesorio-termo-cafe-efecto = Al ganar un combate recuperas { $vida } de vida.
accesorio-auriculares-cinta-nombre = Auriculares con cinta aislante
accesorio-auriculares-cinta-efecto = La primera vez en cada combate que un enemigo te sube la saturación, no sube.
accesorio-baston-carbono-nombre = Bastón de carbono
accesorio-baston-carbono-efecto = Tus entradas de ritmo tienen { $ms } milisegundos más de margen.
accesorio-perro-jubilado-nombre = Perro guía jubilado
accesorio-perro-jubilado-efecto = Empiezas cada combate con { $bloqueo } de bloqueo.
accesorio-regleta-punzon-nombre = Regleta y punzón
accesorio-regleta-punzon-efecto = Al empezar cada turno, tu próximo ataque hace { $dano } de daño más.
accesorio-pilas-recargables-nombre = Pilas recargables
accesorio-pilas-recargables-efecto = En el primer turno de cada combate ganas { $energia } de energía.
accesorio-funda-antigolpes-nombre = Funda antigolpes
accesorio-funda-antigolpes-efecto = La primera vez que pierdes vida en cada combate, pierdes solo 1.
accesorio-tapones-nombre = Tapones para los oídos
accesorio-tapones-efecto = La saturación empieza a quitarte energía en 6, no en 5.
accesorio-manta-sofa-nombre = Manta de sofá
accesorio-manta-sofa-efecto = Al descansar recuperas { $vida } de vida más.
accesorio-chaleco-reflectante-nombre = Chaleco reflectante
accesorio-chaleco-reflectante-efecto = Cada golpe de un ataque de ritmo te hace { $dano } de daño menos.
accesorio-gafas-misterio-nombre = Gafas de sol misteriosas
accesorio-gafas-misterio-efecto = Al empezar cada combate, todos los enemigos ganan { $debil } de Débil. Nadie sabe qué miras.
accesorio-rinonera-nombre = Riñonera
accesorio-rinonera-efecto = { $n ->
    [one] Al acabar el turno puedes guardarte una carta en la mano.
   *[other] Al acabar el turno puedes guardarte hasta { $n } cartas en la mano.
}
accesorio-monedero-doblado-nombre = Monedero de billetes doblados
accesorio-monedero-doblado-efecto = Ganas un { $porcentaje } por ciento más de oro en los combates. Cada billete doblado a su manera.
accesorio-chuleta-atajos-nombre = Lista de atajos
accesorio-chuleta-atajos-efecto = La primera carta de cada combate no cuesta energía.
accesorio-silbato-nombre = Silbato
accesorio-silbato-efecto = Una vez por combate, si tu vida baja de un cuarto, ganas { $bloqueo } de bloqueo.
accesorio-baston-led-nombre = Bastón con luz
accesorio-baston-led-efecto = Empiezas cada combate con { $bloqueo } de bloqueo. Para que te vean los demás.
accesorio-tupper-nombre = Recipiente de comida casera
accesorio-tupper-efecto = Al conseguirlo, tu vida máxima sube { $vida } y recuperas esa vida.
accesorio-linea-braille-nombre = Línea braille
accesorio-linea-braille-efecto = En el primer turno de cada combate robas 7 cartas en vez de 5.
accesorio-semaforo-sonoro-nombre = Semáforo sonoro
accesorio-semaforo-sonoro-efecto = Con Doble daño y un semáforo en verde, tus ataques hacen { $dano } de daño más.
accesorio-bateria-externa-nombre = Batería externa
accesorio-bateria-externa-efecto = Cada tres turnos ganas { $energia } de energía. La cuenta sigue de un combate a otro.
accesorio-macro-casera-nombre = Macro casera
accesorio-macro-casera-efecto = Una vez por turno, la primera carta que juegas sin pagar energía se repite.
accesorio-teclado-mecanico-nombre = Teclado mecánico
accesorio-teclado-mecanico-efecto = Cada tercera carta sin coste de un turno hace { $dano } de daño a todos los enemigos.
accesorio-metronomo-nombre = Metrónomo
accesorio-metronomo-efecto = Cada tres golpes de ritmo bloqueados a tiempo ganas { $energia } de Energía guardada.
accesorio-app-ocr-nombre = Aplicación de reconocimiento de texto
accesorio-app-ocr-efecto = Al empezar cada combate lee las intenciones ocultas: esos enemigos se descubren y ganan { $vulnerable } de Vulnerable.
accesorio-reloj-vibra-nombre = Reloj que vibra
accesorio-reloj-vibra-efecto = El primer golpe de cada ataque de ritmo cuenta como bloqueado a tiempo.
accesorio-grabadora-nombre = Grabadora
accesorio-grabadora-efecto = Cada vez que un enemigo te sube la saturación, te llega a la mano un Audio de un segundo.
accesorio-audiodescripcion-nombre = Audiodescripción
accesorio-audiodescripcion-efecto = Del enemigo con más vida oyes también su intención siguiente.
accesorio-conduccion-osea-nombre = Auriculares de conducción ósea
accesorio-conduccion-osea-efecto = Si un enemigo prepara un andamio, un audio de la tía, una instalación o veinte minutos más de charla, ganas { $bloqueo } de bloqueo.
accesorio-cupon-premiado-nombre = Cupón premiado
accesorio-cupon-premiado-efecto = Al conseguirlo ganas { $oro } de oro, pero en las tiendas todo te cuesta un { $porcentaje } por ciento más.
accesorio-cana-tapa-nombre = Caña con tapa
accesorio-cana-tapa-efecto = { $turnos ->
    [one] Si ganas un combate en el primer turno, te llevas { $oro } de oro.
   *[other] Si ganas un combate en { $turnos } turnos o menos, te llevas { $oro } de oro.
}
accesorio-tarjeta-transporte-nombre = Tarjeta de transporte
accesorio-tarjeta-transporte-efecto = Entrar en una tienda te cuesta { $oro } de oro, pero al descansar recuperas un { $porcentaje } por ciento más de vida.
accesorio-mate-compartido-nombre = Mate compartido
accesorio-mate-compartido-efecto = En el tercer turno de cada combate ganas { $energia } de energía.
accesorio-lector-gratuito-nombre = Lector de pantalla gratuito
accesorio-lector-gratuito-efecto = Las cartas que juegas sin pagar energía hacen { $dano } de daño más y dan { $bloqueo } de bloqueo más.
accesorio-perro-en-formacion-nombre = Perro guía en formación
accesorio-perro-en-formacion-efecto = Una vez por turno, un golpe enemigo te hace { $dano } de daño menos.
accesorio-wifi-vecino-nombre = El wifi del vecino
accesorio-wifi-vecino-efecto = En cada tienda, tu primera compra cuesta la mitad.
accesorio-licencia-jaws-nombre = Licencia de JAWS
accesorio-licencia-jaws-efecto = Ganas { $energia } de energía cada turno, pero al cambiar de acto pagas { $oro } de oro de renovación.
accesorio-cargador-olvidado-nombre = Cargador olvidado
accesorio-cargador-olvidado-efecto = Ganas { $energia } de energía cada turno, pero empiezas cada combate con { $saturacion } de saturación más.
accesorio-donativo-nvda-nombre = Donativo a NVDA
accesorio-donativo-nvda-efecto = Robas { $n -> 
    [one] una carta
   *[other] { $n } cartas
} más cada turno, pero las tiendas ya no te ofrecen accesorios.
accesorio-gafas-inteligentes-nombre = Gafas inteligentes
accesorio-gafas-inteligentes-efecto = De cada enemigo oyes también su intención siguiente, pero cada vez que te suben la saturación, sube { $saturacion } más.
accesorio-suscripcion-premium-nombre = Suscripción premium
accesorio-suscripcion-premium-efecto = Rechaza la primera carta de Ruido de cada combate. Al cambiar de acto pagas { $oro } de oro.
accesorio-kit-reparacion-nombre = Kit de reparación
accesorio-kit-reparacion-efecto = Una vez por combate, si caes, te levantas con { $vida } de vida.
accesorio-bolsillo-extra-nombre = Bolsillo extra
accesorio-bolsillo-extra-efecto = { $n ->
    [one] Llevas un consumible más.
   *[other] Llevas { $n } consumibles más.
}
accesorio-estuche-nombre = Estuche
accesorio-estuche-efecto = { $n ->
    [one] Llevas un consumible más, y al conseguirlo te trae uno.
   *[other] Llevas { $n } consumibles más, y al conseguirlo te trae uno.
}
accesorio-kit-supervivencia-nombre = Kit de supervivencia
accesorio-kit-supervivencia-efecto = { $n ->
    [one] Llevas un consumible más, y al conseguirlo te llena el cinturón.
   *[other] Llevas { $n } consumibles más, y al conseguirlo te llena el cinturón.
}
accesorio-lista-favoritos-nombre = Lista de favoritos
accesorio-lista-favoritos-efecto = { $n ->
    [one] Llevas un consumible más, y cada combate ganado te da uno.
   *[other] Llevas { $n } consumibles más, y cada combate ganado te da uno.
}
